// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <cstddef>
#include <vector>

#include "ViewContext.h"
#include "lesson/Stations.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace platform {
class Announcer;
}

namespace klikan {

// A lesson on why the clique problem is hard, in stations: each explains one
// idea, sets the program up for it (graph, k, the windows to look at) and asks
// a question whose answer the program checks on the graph as it is. What was
// answered is kept while the program runs.
class LessonWindow : public QWidget {
  Q_OBJECT

 public:
  explicit LessonWindow(const ViewContext& context, QWidget* parent = nullptr);

  void ShowStation(std::size_t station);
  void BackClick();
  void NextClick();
  // Sets the program up as the station needs it.
  void SetUpClick();
  void CheckClick();
  // The nodes marked on the main drawing, as the answer.
  void TakeClick();

  std::size_t Station() const { return station_; }
  bool Solved(std::size_t station) const { return progress_[station].solved; }

  QFrame* Panel;
  std::vector<QPushButton*> StationButtons;
  QLabel* TitleLabel;
  QScrollArea* TextArea;
  QLabel* TextLabel;
  QLabel* TaskLabel;
  QLabel* AnswerLabel;
  QLineEdit* AnswerEdit;
  QPushButton* TakeButton;
  QPushButton* YesButton;
  QPushButton* NoButton;
  QPushButton* CheckButton;
  QLabel* VerdictLabel;
  QPushButton* SetUpButton;
  QPushButton* BackButton;
  QPushButton* NextButton;
  QLabel* ProgressLabel;
  QPushButton* CloseButton;
  // Says each verdict, and the station moved to, to a screen reader.
  platform::Announcer* Announcer;

 private:
  struct Progress {
    QString answer;
    QString verdict;
    bool solved = false;
  };

  void CreateControls();
  void ConnectHandlers();
  void Check(const QString& answer);
  void ShowProgress();
  void SetUpGraph(const lesson::SetUp& setUp);
  void OpenWindows(const lesson::SetUp& setUp);
  // The sentence of where the search loses the largest clique, after the text.
  QString StationText() const;

  ViewContext context_;
  std::size_t station_ = 0;
  std::vector<Progress> progress_;
  QString decidingSentence_;
};

}  // namespace klikan
