// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QListWidget>
#include <filesystem>
#include <set>

#include "BuildModeFixture.h"
#include "graph/ExampleGraphs.h"
#include "graph/ExamplePictures.h"
#include "graph/GraphFiles.h"
#include "platform/FileIo.h"
#include "platform/Lamp.h"
#include "platform/Picture.h"
#include "support/TempFolder.h"
#include "support/Unprivileged.h"

namespace {

using platform::TextList;
using testsupport::BuildModeTest;
using testsupport::ReadBytes;
using testsupport::TempFolder;
using testsupport::WriteBytes;
using Texts = std::vector<std::string>;
// Message texts and captions, dialog names and filters, in the order shown.
using Sequence = std::vector<std::pair<std::string, std::string>>;

// The two captions tell a plain notice from a failure. The tests check them beside the text, since
// both kinds come through the same list of messages.
const std::string Notice = "Cliquen-Problem: Meldung";
const std::string Failure = "Cliquen-Problem: Fehler";

// Goes from the highest byte down, shifting what it has by eight bits each time: the bytes 26 02
// 00 00 (hex) give 0, 0, 2 and then 2 * 256 + 38 = 550. The cast to an unsigned byte keeps values
// above 127 from turning negative. The caller makes sure that the bytes exist.
std::uint32_t LittleEndian(const std::string& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) {
    value = value << 8 | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
  }
  return value;
}

// A set, because the order of a directory listing is unspecified. Folders are included, so a
// comparison also reveals anything left behind.
std::set<std::string> FileNames(const TempFolder& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Root())) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// Numbered lines with CR LF: Lines(2) is "0\r\n1\r\n", and Lines(0) is empty.
std::string Lines(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += std::to_string(i) + "\r\n";
  return text;
}

// Drives export and import through the main window's buttons, with the file dialogs answered in
// advance and the files kept in a temporary folder.
class GraphFiles : public BuildModeTest {
 protected:
  // Messages and file dialogs in one sequence, which MessageTexts() cannot give, so a test can
  // check that a notice comes before its dialog.
  Sequence ShownInOrder() const {
    Sequence sequence;
    for (const auto& shown : dialogs.shown) sequence.emplace_back(shown.text, shown.caption);
    return sequence;
  }
  // The answers must be set before the click, as the dialogs open while it is handled.
  // std::nullopt cancels a dialog. The paths are given without an ending, because the export
  // appends it.
  void Export(std::optional<std::string> picture, std::optional<std::string> nodes,
              std::optional<std::string> edges) {
    AnswerDialogs(std::move(picture), std::move(nodes), std::move(edges));
    Click(Form().BitBtn5);
  }
  // Answers in the same order as Export(), but here the paths name the files completely, with
  // their endings.
  void Import(std::optional<std::string> picture, std::optional<std::string> nodes,
              std::optional<std::string> edges) {
    AnswerDialogs(std::move(picture), std::move(nodes), std::move(edges));
    Click(Form().BitBtn4);
  }
  // Two good text files for an import that should succeed.
  void WriteGoodLists() {
    WriteBytes(folder.Path("n.txt"), "0\r\n1\r\n");
    WriteBytes(folder.Path("e.txt"), "0-1\r\n");
  }
  // isVisibleTo() asks whether the control would be seen if the form were, so the result does not
  // depend on the form itself being on screen.
  void ExpectBuildMode() {
    EXPECT_EQ(Form().RadioGroup1->ItemIndex(), 2);
    EXPECT_TRUE(Form().GroupBox7->isVisibleTo(&Form()));
    EXPECT_TRUE(Form().BitBtn4->isVisibleTo(&Form()));
  }

  TempFolder folder;
};

TEST_F(GraphFiles, ExportWritesThePictureAndBothListsByteForByte) {
  BuildSmallGraph();
  // Drops what building the graph may have shown, so the sequence checked below begins with the
  // export.
  dialogs.shown.clear();
  Export(folder.Path("g"), folder.Path("n"), folder.Path("e"));

  EXPECT_EQ(ReadBytes(folder.Path("n.txt")), "\x30\x0D\x0A\x31\x0D\x0A\x32\x0D\x0A");
  EXPECT_EQ(ReadBytes(folder.Path("e.txt")), "0-1\r\n1-2\r\n");
  const std::string bitmap = ReadBytes(folder.Path("g.bmp"));
  // A BMP file starts with a file header of 14 bytes and an info header of 40. The fields read
  // below lie within these 54: width at 18, height at 22, bits per pixel at 28.
  ASSERT_GE(bitmap.size(), 54u);
  EXPECT_EQ(bitmap.substr(0, 2), "BM");
  EXPECT_EQ(LittleEndian(bitmap, 18, 4), 550u);
  EXPECT_EQ(LittleEndian(bitmap, 22, 4), 300u);
  EXPECT_EQ(LittleEndian(bitmap, 28, 2), 24u);
  const auto written = platform::Picture::LoadFromFile(folder.Path("g.bmp"));
  ASSERT_TRUE(written);
  // Loaded back, the file has to equal the drawing on screen pixel by pixel.
  EXPECT_EQ(written->Image(), Drawing());

  // The picture dialog comes without a notice before it; the node file and the edge file are each
  // announced first.
  EXPECT_EQ(ShownInOrder(), (Sequence{{"SavePictureDialog1", "*bmp"},
                                      {"Knoten-Datei erstellen!", Notice},
                                      {"SaveDialog1", "Text-Datei *.txt|*txt"},
                                      {"Kanten-Datei erstellen!", Notice},
                                      {"SaveDialog1", "Text-Datei *.txt|*txt"}}));
  EXPECT_EQ(Form().Store.NodeList, (TextList{"0", "1", "2"}));
  ExpectBuildMode();
}

TEST_F(GraphFiles, ExportOfAnEmptyGraphWritesAFramedPictureAndEmptyFiles) {
  Export(folder.Path("g"), folder.Path("n"), folder.Path("e"));
  const auto written = platform::Picture::LoadFromFile(folder.Path("g.bmp"));
  ASSERT_TRUE(written);
  EXPECT_EQ(written->Width(), 550);
  EXPECT_EQ(written->Height(), 300);
  // The first and the last pixel of 550 x 300, two opposite corners of the frame.
  EXPECT_EQ(written->Pixel(0, 0), platform::clBlack);
  EXPECT_EQ(written->Pixel(549, 299), platform::clBlack);
  EXPECT_EQ(std::filesystem::file_size(folder.Path("n.txt")), 0u);
  EXPECT_EQ(std::filesystem::file_size(folder.Path("e.txt")), 0u);
}

// The ending is added even when the chosen name already has it, so "g.bmp" becomes "g.bmp.bmp".
TEST_F(GraphFiles, ExportAlwaysAppendsTheEnding) {
  BuildSmallGraph();
  Export(folder.Path("g.bmp"), folder.Path("n.txt"), folder.Path("e"));
  EXPECT_EQ(FileNames(folder), (std::set<std::string>{"g.bmp.bmp", "n.txt.txt", "e.txt"}));
}

TEST_F(GraphFiles, ExportSkipsOnlyTheCancelledFile) {
  struct Case {
    bool picture, nodes, edges;
    std::set<std::string> written;
  };
  // One cancelled dialog at a time, then all three. A cancelled file must not keep the others from
  // being written.
  const Case cases[] = {{false, true, true, {"n.txt", "e.txt"}},
                        {true, false, true, {"g.bmp", "e.txt"}},
                        {true, true, false, {"g.bmp", "n.txt"}},
                        {false, false, false, {}}};
  BuildSmallGraph();
  for (const Case& c : cases) {
    // A new folder for each case, so files of an earlier case cannot make up for a missing one.
    TempFolder target;
    auto chosen = [&](bool confirm, const char* name) {
      return confirm ? std::optional<std::string>(target.Path(name)) : std::nullopt;
    };
    dialogs.shown.clear();
    Export(chosen(c.picture, "g"), chosen(c.nodes, "n"), chosen(c.edges, "e"));
    EXPECT_EQ(FileNames(target), c.written);
    // Both notices appear in each case, even when the dialog after them is cancelled.
    EXPECT_EQ(MessageTexts(), (Texts{"Knoten-Datei erstellen!", "Kanten-Datei erstellen!"}));
  }
}

TEST_F(GraphFiles, ImportGivesBackWhatWasExported) {
  BuildSmallGraph();
  const QImage drawing = Drawing();
  Export(folder.Path("g"), folder.Path("n"), folder.Path("e"));
  // Leaves the build mode and enters it again, so that the graph and drawing found after the
  // import come from the files and not from what was there before.
  ChooseItem(0);
  ChooseItem(2);
  dialogs.shown.clear();

  Import(folder.Path("g.bmp"), folder.Path("n.txt"), folder.Path("e.txt"));
  EXPECT_EQ(Form().Store.NodeList, (TextList{"0", "1", "2"}));
  EXPECT_EQ(Form().Store.EdgeList, (TextList{"0-1", "1-2"}));
  EXPECT_EQ(Form().Store.NodeCount, 3);
  EXPECT_EQ(Form().Store.EdgeCount, 2);
  EXPECT_EQ(Drawing(), drawing);
  ExpectBuildMode();

  const std::string textFilter = "Knoten/ Kante: Text-Datei *.txt|*.txt";
  // Unlike the export, the import also announces the picture before its dialog.
  EXPECT_EQ(ShownInOrder(), (Sequence{{"Graphen öffnen!", Notice},
                                      {"OpenPictureDialog1", "*bmp"},
                                      {"Knoten-Datei öffnen!", Notice},
                                      {"OpenDialog1", textFilter},
                                      {"Kanten-Datei öffnen!", Notice},
                                      {"OpenDialog1", textFilter}}));
  // Nothing on the grid comes from the files.
  EXPECT_EQ(Form().Store.PositionUsed, (std::array<std::uint8_t, 15>{}));
}

TEST_F(GraphFiles, ImportReadsEveryLineEndAndStopsAtNul) {
  struct Case {
    const char* label;
    std::string bytes;
    TextList nodes;
  };
  // CR LF, LF and CR each end a line. In "0\n\r1\r\n" the LF ends "0" and the CR after it ends an
  // empty line, so there are three names. The NUL case needs the explicit length 10, as the
  // literal would otherwise stop at the NUL; the "2" behind it is not read. A lone CR LF is one
  // empty name and not an empty file, so that import succeeds.
  const Case cases[] = {
      {"lf", "0\n1\n2\n", {"0", "1", "2"}},
      {"cr", "0\r1\r2\r", {"0", "1", "2"}},
      {"no end after the last line", "0\r\n1\r\n2", {"0", "1", "2"}},
      {"lf cr", "0\n\r1\r\n", {"0", "", "1"}},
      {"nul", std::string("0\r\n1\0\r\n2\r\n", 10), {"0", "1"}},
      {"blanks kept", " 0 \r\n", {" 0 "}},
      {"single cr lf", "\r\n", {""}},
  };
  WriteBytes(folder.Path("e.txt"), "0-1\r\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    WriteBytes(folder.Path("n.txt"), c.bytes);
    Import(std::nullopt, folder.Path("n.txt"), folder.Path("e.txt"));
    EXPECT_EQ(Form().Store.NodeList, c.nodes);
    // The count kept beside the list has to follow it for each of these line ends.
    EXPECT_EQ(Form().Store.NodeCount, c.nodes.Count());
    ExpectBuildMode();
  }
}

// The lists are taken line by line without a look at what the names mean, so nodes may be called
// "0-1" and "1-2".
TEST_F(GraphFiles, ImportAcceptsOneFileForBothLists) {
  WriteBytes(folder.Path("g.txt"), "0-1\r\n1-2\r\n");
  Import(std::nullopt, folder.Path("g.txt"), folder.Path("g.txt"));
  EXPECT_EQ(Form().Store.NodeList, (TextList{"0-1", "1-2"}));
  EXPECT_EQ(Form().Store.EdgeList, (TextList{"0-1", "1-2"}));
  ExpectBuildMode();
}

// Cancelling the picture is no failure: the drawing stays while both lists are replaced, from
// three nodes to two.
TEST_F(GraphFiles, CancelledPictureKeepsTheBuildDrawing) {
  BuildSmallGraph();
  const QImage drawing = Drawing();
  WriteGoodLists();
  Import(std::nullopt, folder.Path("n.txt"), folder.Path("e.txt"));
  EXPECT_EQ(Drawing(), drawing);
  EXPECT_EQ(Form().Store.NodeList, (TextList{"0", "1"}));
  ExpectBuildMode();
}

TEST_F(GraphFiles, SuccessfulImportKeepsTheCliquesFound) {
  BuildSmallGraph();
  Click(Form().BitBtn6);
  const TextList cliques = Form().Store.CliqueList;
  ASSERT_FALSE(cliques.Empty());
  // Set by hand, so that a reset of the lamps would be visible. A failed import does reset them, a
  // successful one must not.
  Form().Shape2->SetBrushColour(platform::clGreen);
  WriteGoodLists();
  Import(std::nullopt, folder.Path("n.txt"), folder.Path("e.txt"));
  EXPECT_EQ(Form().Store.CliqueList, cliques);
  EXPECT_EQ(Form().ListBox1->count(), static_cast<int>(cliques.Count()));
  EXPECT_EQ(Form().Shape2->BrushColour(), platform::clGreen);
  ExpectBuildMode();
}

TEST_F(GraphFiles, FailedImportFallsBackToExampleGraph1) {
  struct Case {
    const char* label;
    std::optional<std::string> nodes;
    std::optional<std::string> edges;
  };
  WriteGoodLists();
  WriteBytes(folder.Path("empty.txt"), "");
  // An empty file and a cancelled dialog fail alike, for the nodes as for the edges. The picture
  // is cancelled throughout, so it cannot be the cause.
  const Case cases[] = {
      {"empty edge file", folder.Path("n.txt"), folder.Path("empty.txt")},
      {"empty node file", folder.Path("empty.txt"), folder.Path("e.txt")},
      {"node dialog cancelled", std::nullopt, folder.Path("e.txt")},
      {"edge dialog cancelled", folder.Path("n.txt"), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The failed import of the round before ended on example graph 1, so each round goes back to
    // the build mode and makes its own graph, cliques and green lamp.
    ChooseItem(2);
    BuildSmallGraph();
    Click(Form().BitBtn6);
    ASSERT_GT(Form().ListBox1->count(), 0);
    Form().Shape1->SetBrushColour(platform::clGreen);
    dialogs.shown.clear();

    Import(std::nullopt, c.nodes, c.edges);
    ExpectExampleGraph1Restored();
    EXPECT_TRUE(Form().Store.CliqueList.Empty());
    EXPECT_EQ(Form().ListBox1->count(), 0);
    for (const platform::Lamp* lamp : {Form().Shape1, Form().Shape2, Form().Shape3}) {
      EXPECT_EQ(lamp->BrushColour(), platform::clRed);
    }
    const auto messages = dialogs.Messages();
    // Three notices and then the failure: the edge file is still asked for when the node file has
    // already failed.
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_EQ(messages[3].text, "Import gescheitert!");
    EXPECT_EQ(messages[3].caption, Failure);
  }
}

TEST_F(GraphFiles, FailedImportShowsThePictureOfExampleGraph1) {
  const std::string file = platform::ProgramFolder() + graph::ExampleGraph1().pictureFile;
  const auto example = platform::Picture::LoadFromFile(file);
  ASSERT_TRUE(example);
  BuildSmallGraph();
  // Writes just the picture, so the import below can load it and then fail for want of both lists.
  Export(folder.Path("g"), std::nullopt, std::nullopt);
  Import(folder.Path("g.bmp"), std::nullopt, std::nullopt);
  // The picture loaded before the failure must not stay; the example's own takes its place
  // together with its lists.
  EXPECT_EQ(Drawing(), example->Image());
}

// The program folder of a klikan that finds none of its program files.
struct MissingProgramFiles {
  // Stays empty, so looking for a program file in it fails.
  TempFolder programFolder;
};

// The folder sits in a base class listed first, because bases are built in this order and
// BuildModeTest needs the path in its constructor. As a member it would not exist yet.
class FallbackWithoutExamplePicture : private MissingProgramFiles, public BuildModeTest {
 protected:
  FallbackWithoutExamplePicture() : BuildModeTest(programFolder.Root().string()) {}
};

TEST_F(FallbackWithoutExamplePicture, StillRestoresExampleGraph1WithAMessage) {
  // Starting without program files may already have shown messages; they are not part of this
  // test.
  dialogs.shown.clear();
  AnswerDialogs(std::nullopt, std::nullopt, std::nullopt);
  Click(Form().BitBtn4);
  const auto messages = dialogs.Messages();
  // Three notices, the failed import, and then the example picture that cannot be found.
  ASSERT_EQ(messages.size(), 5u);
  EXPECT_EQ(messages[3].text, "Import gescheitert!");
  // rfind() with position 0 matches only at the start, so this checks the beginning and leaves the
  // rest of the message open.
  EXPECT_EQ(messages[4].text.rfind("Die Programmdatei \"beispiel-graph_01.bmp\"", 0), 0u)
      << messages[4].text;
  EXPECT_EQ(messages[4].caption, Failure);
  ExpectExampleGraph1Restored();
  // Without the file, the picture built into the program has to appear.
  EXPECT_EQ(Drawing(), graph::BuiltInPicture().Image());
}

// A file that cannot be read makes the import fail, with a message that names it.
TEST_F(GraphFiles, UnreadableTextFileFailsTheImport) {
  std::filesystem::create_directory(folder.Path("folder.txt"));
  // Opening a named pipe for reading normally blocks until something writes to it. Nothing does
  // here, so an import that simply opened it would hang the test.
  ASSERT_EQ(::mkfifo(folder.Path("pipe.txt").c_str(), 0600), 0);
  WriteGoodLists();
  struct Case {
    const char* label;
    std::string path;
    bool asNodes;
  };
  const Case cases[] = {{"missing node file", folder.Path("missing.txt"), true},
                        {"folder as node file", folder.Path("folder.txt"), true},
                        {"named pipe as node file", folder.Path("pipe.txt"), true},
                        {"missing edge file", folder.Path("missing.txt"), false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ChooseItem(2);
    dialogs.shown.clear();
    Import(std::nullopt, c.asNodes ? c.path : folder.Path("n.txt"),
           c.asNodes ? folder.Path("e.txt") : c.path);
    // The failure follows the notice of its own file: index 2 for the nodes, after the picture's
    // and the nodes' notices, and 3 for the edges. In both cases the other file is still asked
    // for, which makes five messages.
    const auto messages = dialogs.Messages();
    ASSERT_EQ(messages.size(), 5u);
    const std::string kind = c.asNodes ? "Die Knoten-Datei" : "Die Kanten-Datei";
    EXPECT_EQ(messages[c.asNodes ? 2 : 3].text.rfind(
                  kind + " \"" + c.path + "\" kann nicht gelesen werden: ", 0),
              0u)
        << messages[c.asNodes ? 2 : 3].text;
    EXPECT_EQ(messages[c.asNodes ? 2 : 3].caption, Failure);
    EXPECT_EQ(messages[4].text, "Import gescheitert!");
    ExpectExampleGraph1Restored();
  }
}

TEST_F(GraphFiles, TextFileWithoutAccessFailsTheImport) {
  WriteGoodLists();
  // File modes do not hold root back, so the part that relies on mode 0 runs as an ordinary user.
  testsupport::AsUnprivilegedUser(folder.Root(), [&] {
    ::chmod(folder.Path("n.txt").c_str(), 0);
    Import(std::nullopt, folder.Path("n.txt"), folder.Path("e.txt"));
    EXPECT_EQ(dialogs.Messages()[2].text,
              "Die Knoten-Datei \"" + folder.Path("n.txt") +
                  "\" kann nicht gelesen werden: Dafür fehlt dir die Berechtigung.");
    EXPECT_EQ(dialogs.Messages()[2].caption, Failure);
    ExpectExampleGraph1Restored();
  });
}

// The counts are one byte: 255 lines fit, 256 are refused before they are read.
TEST_F(GraphFiles, TextFileOfMoreThan255LinesFailsTheImport) {
  WriteBytes(folder.Path("255.txt"), Lines(255));
  WriteBytes(folder.Path("256.txt"), Lines(256) + "whatever follows\r\n");
  // 255 is the largest value of a byte, so this is the limit itself, for both lists at once.
  Import(std::nullopt, folder.Path("255.txt"), folder.Path("255.txt"));
  EXPECT_EQ(Form().Store.NodeCount, 255);
  EXPECT_EQ(Form().Store.EdgeCount, 255);
  ExpectBuildMode();

  // The long file is tried in each place, with the file that just passed in the other, so the
  // failure can come from the long one alone.
  for (bool asNodes : {true, false}) {
    SCOPED_TRACE(asNodes ? "node file" : "edge file");
    ChooseItem(2);
    dialogs.shown.clear();
    const std::string big = folder.Path("256.txt");
    Import(std::nullopt, asNodes ? big : folder.Path("255.txt"),
           asNodes ? folder.Path("255.txt") : big);
    const auto messages = dialogs.Messages();
    ASSERT_EQ(messages.size(), 5u);
    const std::string kind = asNodes ? "Die Knoten-Datei" : "Die Kanten-Datei";
    EXPECT_EQ(messages[asNodes ? 2 : 3].text,
              kind + " \"" + big + "\" hat mehr als 255 Zeilen und wird nicht gelesen!");
    EXPECT_EQ(messages[asNodes ? 2 : 3].caption, Failure);
    EXPECT_EQ(messages[4].text, "Import gescheitert!");
    ExpectExampleGraph1Restored();
  }
}

// A file without line ends is refused once its line outgrows any name, not read whole.
TEST_F(GraphFiles, TextFileWithAnEndlessLineFailsTheImport) {
  // One byte more than allowed and no line end at all, so the limit on the number of lines cannot
  // be what refuses it.
  WriteBytes(folder.Path("endless.txt"), std::string(graph::MaxLineBytes + 1, '7'));
  WriteGoodLists();
  Import(std::nullopt, folder.Path("endless.txt"), folder.Path("e.txt"));
  const auto messages = dialogs.Messages();
  ASSERT_EQ(messages.size(), 5u);
  EXPECT_EQ(messages[2].text, "Die Knoten-Datei \"" + folder.Path("endless.txt") +
                                  "\" hat eine Zeile mit mehr als 65536 Zeichen und wird nicht "
                                  "gelesen!");
  EXPECT_EQ(messages[2].caption, Failure);
  ExpectExampleGraph1Restored();
}

// A picture that cannot be loaded leaves the surface alone; the lists still come in.
TEST_F(GraphFiles, UnloadablePictureKeepsTheDrawingAndTheImportGoesOn) {
  BuildSmallGraph();
  Export(folder.Path("g"), std::nullopt, std::nullopt);
  const std::string whole = ReadBytes(folder.Path("g.bmp"));
  // The first half of a real bitmap: its header is intact, but pixels are missing.
  WriteBytes(folder.Path("cut.bmp"), whole.substr(0, whole.size() / 2));
  WriteBytes(folder.Path("text.bmp"), "0\r\n1\r\n");
  std::filesystem::create_directory(folder.Path("folder.bmp"));
  ASSERT_EQ(::mkfifo(folder.Path("pipe.bmp").c_str(), 0600), 0);
  WriteGoodLists();
  // Taken before the loop, so each round is compared with the drawing from before the first
  // attempt.
  const QImage drawing = Drawing();
  // The last name was not created, which makes it the case of a missing file.
  for (const char* name : {"cut.bmp", "text.bmp", "folder.bmp", "pipe.bmp", "missing.bmp"}) {
    SCOPED_TRACE(name);
    dialogs.shown.clear();
    Import(folder.Path(name), folder.Path("n.txt"), folder.Path("e.txt"));
    const auto messages = dialogs.Messages();
    // The picture's notice, its failure, and the notices for both lists. "Import gescheitert!" is
    // not among them, as a picture that cannot be loaded does not fail the import.
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_EQ(messages[1].text.rfind(
                  "Das Bild \"" + folder.Path(name) + "\" kann nicht geladen werden: ", 0),
              0u)
        << messages[1].text;
    EXPECT_EQ(messages[1].caption, Failure);
    EXPECT_EQ(messages[2].text, "Knoten-Datei öffnen!");
    EXPECT_EQ(Drawing(), drawing);
    EXPECT_EQ(Form().Store.NodeList, (TextList{"0", "1"}));
    ExpectBuildMode();
  }
}

// A file that cannot be written is named in a message; the other files are still written.
TEST_F(GraphFiles, UnwritableTargetIsReportedAndTheExportGoesOn) {
  BuildSmallGraph();
  // Folders that already have the names the export will form from "taken", so no file can be
  // written there.
  std::filesystem::create_directory(folder.Path("taken.bmp"));
  std::filesystem::create_directory(folder.Path("taken.txt"));
  const std::string vanished = folder.Path("gone/n");
  struct Case {
    const char* label;
    std::string picture, nodes, edges;
    std::string unwritable;
    // Where the failure stands among the three messages: 0 for the picture, before both notices, 1
    // for the nodes and 2 for the edges, each after its own notice.
    std::size_t messageIndex;
    std::set<std::string> written;
  };
  const Case cases[] = {
      {"picture onto a folder",
       folder.Path("taken"),
       folder.Path("n"),
       folder.Path("e"),
       folder.Path("taken.bmp"),
       0,
       {"n.txt", "e.txt"}},
      {"node file in a vanished folder",
       folder.Path("g"),
       vanished,
       folder.Path("e"),
       vanished + ".txt",
       1,
       {"g.bmp", "e.txt"}},
      {"edge file onto a folder",
       folder.Path("g"),
       folder.Path("n"),
       folder.Path("taken"),
       folder.Path("taken.txt"),
       2,
       {"g.bmp", "n.txt"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Clears what the case before has written, so a file found afterwards is from this export.
    // Removing a file that is not there is no error.
    for (const char* name : {"g.bmp", "n.txt", "e.txt"}) std::filesystem::remove(folder.Path(name));
    dialogs.shown.clear();
    Export(c.picture, c.nodes, c.edges);

    Texts expected{"Knoten-Datei erstellen!", "Kanten-Datei erstellen!"};
    Texts shown = MessageTexts();
    ASSERT_EQ(shown.size(), 3u);
    const std::string failure = shown[c.messageIndex];
    // Compares the beginning only; the line after it, with the reason, is left open.
    EXPECT_EQ(failure.rfind("Speichern gescheitert!\nDie Datei \"" + c.unwritable +
                                "\" kann nicht geschrieben werden.\n",
                            0),
              0u)
        << failure;
    EXPECT_EQ(dialogs.Messages()[c.messageIndex].caption, Failure);
    // With the failure taken out, both notices must remain in their usual order, which shows that
    // the export went on.
    shown.erase(shown.begin() + static_cast<std::ptrdiff_t>(c.messageIndex));
    EXPECT_EQ(shown, expected);

    // The other files are whole, and nothing half-written lies beside them.
    std::set<std::string> files = c.written;
    // The two blocking folders are there in each case and belong to the listing, so any further
    // name would be a leftover.
    files.insert({"taken.bmp", "taken.txt"});
    EXPECT_EQ(FileNames(folder), files);
    if (c.written.contains("n.txt")) {
      EXPECT_EQ(ReadBytes(folder.Path("n.txt")), "0\r\n1\r\n2\r\n");
    }
    if (c.written.contains("e.txt")) {
      EXPECT_EQ(ReadBytes(folder.Path("e.txt")), "0-1\r\n1-2\r\n");
    }
  }
}

}  // namespace
