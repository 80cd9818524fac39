// SPDX-License-Identifier: MIT
#include "BuildMenu.h"

#include "GraphCircleWindow.h"

#include <QAction>
#include <QMenu>
#include <QShortcut>

#include "graph/DrawingHit.h"
#include "platform/UpDown.h"

namespace common {

using graph::GeneratorKind;

namespace {

// Offers the actions for building a graph and keeps the circle window in step with it. PrepareAt
// has to run before the menu opens, since it fixes which node or edge the removal entries act on;
// the undo and redo keys work without it. Changes go through the BuildHistory, and Changed is
// emitted after one that succeeded. A generated graph the grid cannot show clean also goes onto
// the circle, which is hidden once the graph's texts differ.
constexpr GeneratorKind AllKinds[] = {GeneratorKind::Complete,     GeneratorKind::Cycle,
                                      GeneratorKind::Path,         GeneratorKind::Star,
                                      GeneratorKind::Random,       GeneratorKind::Multipartite,
                                      GeneratorKind::PlantedClique};

// Joins the node and edge texts into one string for comparing two states of the graph. The empty
// line after each list keeps a text at the end of the nodes distinct from the same text at the
// start of the edges.
std::string GraphTexts(const graph::GraphStore& store) {
  std::string texts;
  for (const platform::TextList* list : {&store.NodeList, &store.EdgeList}) {
    for (std::size_t i = 0; i < list->Count(); ++i) texts += (*list)[i] + '\n';
    texts += '\n';
  }
  return texts;
}

bool IsRandom(GeneratorKind kind) {
  return kind == GeneratorKind::Random || kind == GeneratorKind::PlantedClique;
}

}  // namespace

QMenu* MakeGeneratorMenu(QWidget& parent, const std::function<void(GeneratorKind)>& chosen,
                         std::vector<QAction*>& entries) {
  auto* menu = new QMenu(QStringLiteral("Graph erzeugen"), &parent);
  for (GeneratorKind kind : AllKinds) {
    QAction* entry =
        menu->addAction(QString::fromStdString(graph::GeneratorName(kind)) + QStringLiteral(" …"));
    // Copies chosen and kind, as the entry is triggered after this call has returned.
    QObject::connect(entry, &QAction::triggered, menu, [chosen, kind] { chosen(kind); });
    entries.push_back(entry);
  }
  return menu;
}

BuildMenu::BuildMenu(QWidget& window, BuildHistory& history, const graph::GraphStore& store,
                     platform::Random& random, WindowDialogs& dialogs)
    : QObject(&window),
      window_(window),
      history_(history),
      store_(store),
      random_(random),
      dialogs_(dialogs) {
  Undo = new QAction(QStringLiteral("Rückgängig"), this);
  Redo = new QAction(QStringLiteral("Wiederholen"), this);
  Undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  Redo->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  RemoveNode = new QAction(QStringLiteral("Knoten entfernen"), this);
  RemoveEdge = new QAction(QStringLiteral("Kante entfernen"), this);
  Generators = MakeGeneratorMenu(
      window, [this](GeneratorKind kind) { GenerateAsked(kind, &window_, [] {}); }, Generate);
  // The menu shows the keys; the window's own shortcuts answer them while the menu is closed.
  for (QAction* action : {Undo, Redo}) action->setShortcutContext(Qt::WidgetShortcut);
  for (const QKeySequence& keys : Undo->shortcuts()) {
    new QShortcut(keys, &window, this, &BuildMenu::DoUndo);
  }
  for (const QKeySequence& keys : Redo->shortcuts()) {
    new QShortcut(keys, &window, this, &BuildMenu::DoRedo);
  }
  connect(Undo, &QAction::triggered, this, &BuildMenu::DoUndo);
  connect(Redo, &QAction::triggered, this, &BuildMenu::DoRedo);
  connect(RemoveNode, &QAction::triggered, this, [this] {
    if (nodeHere_ && history_.RemoveNode(*nodeHere_)) emit Changed();
  });
  connect(RemoveEdge, &QAction::triggered, this, [this] {
    if (edgeHere_ && history_.RemoveEdge(*edgeHere_)) emit Changed();
  });
}

void BuildMenu::AddTo(QMenu& menu) {
  menu.addAction(Undo);
  menu.addAction(Redo);
  menu.addAction(RemoveNode);
  menu.addAction(RemoveEdge);
  menu.addMenu(Generators);
}

void BuildMenu::PrepareAt(std::optional<QPoint> place) {
  const bool offered = Offered();
  for (QAction* action : {Undo, Redo, RemoveNode, RemoveEdge, Generators->menuAction()}) {
    action->setVisible(offered);
  }
  if (!offered) return;
  if (place) {
    nodeHere_ = graph::NodeAt(store_, place->x(), place->y());
    // A node wins over an edge at the same point, so the pointer enables at most one removal
    // entry; the tools, read in the next branch, can enable both.
    edgeHere_ = nodeHere_ ? std::nullopt : graph::EdgeAt(store_, place->x(), place->y());
  } else if (Tools != nullptr) {
    nodeHere_ = graph::NodeOnPosition(store_, Tools->positionSelector->Position());
    edgeHere_ = graph::EdgeBetween(store_, Tools->firstEndSelector->Position(),
                                   Tools->secondEndSelector->Position());
  } else {
    nodeHere_.reset();
    edgeHere_.reset();
  }
  Undo->setEnabled(history_.CanUndo());
  Redo->setEnabled(history_.CanRedo());
  RemoveNode->setEnabled(nodeHere_.has_value());
  RemoveEdge->setEnabled(edgeHere_.has_value());
}

void BuildMenu::DoUndo() {
  // Offered is asked again because the keys lead here without PrepareAt, which hides the entries.
  if (!Offered() || !history_.Undo()) return;
  // The circle showed the graph as it was made.
  if (Circle != nullptr) Circle->hide();
  emit Changed();
}

void BuildMenu::DoRedo() {
  if (!Offered() || !history_.Redo()) return;
  if (Circle != nullptr) Circle->hide();
  emit Changed();
}

void BuildMenu::GenerateAsked(GeneratorKind kind, QWidget* parent,
                              const std::function<void()>& ready) {
  // The parameters last chosen for this kind; the map makes an entry with the defaults the first
  // time.
  graph::GeneratorParameters offered = offered_[kind];
  // A fresh seed replaces the remembered one; adding 1 lets MaxSeed itself come up.
  if (IsRandom(kind)) offered.seed = random_.Below(graph::MaxSeed + 1);
  const std::optional<graph::GeneratorParameters> chosen =
      dialogs_.AskGenerator(kind, offered, parent);
  // A cancelled dialog or parameters with a problem end here, before ready runs and before
  // anything is remembered or replaced.
  if (!chosen || graph::GeneratorProblem(kind, *chosen)) return;
  offered_[kind] = *chosen;
  ready();
  history_.Generate(kind, *chosen);
  emit Changed();
  // Comes after Changed: a listener that calls GraphChanged during the signal still compares with
  // the texts of the earlier circle, so the new one is not hidden at once.
  ShowOnCircle(kind, *chosen);
}

void BuildMenu::GraphChanged() {
  if (Circle != nullptr && GraphTexts(store_) != circleGraph_) Circle->hide();
}

void BuildMenu::ShowOnCircle(GeneratorKind kind, const graph::GeneratorParameters& chosen) {
  // A graph the grid shows clean needs no circle, and one still open from an earlier graph goes.
  if (graph::GeneratedPlacement(kind, chosen).clean) {
    if (Circle != nullptr) Circle->hide();
    return;
  }
  std::vector<std::pair<int, int>> edges;
  int nodes = 0;
  // Generates the steps a second time to count the nodes and collect the edges. They match the
  // graph just built because the same parameters, seed included, give the same steps.
  for (const graph::EditStep& step : graph::Generate(kind, chosen)) {
    if (std::holds_alternative<graph::PlaceNode>(step)) ++nodes;
    if (const auto* join = std::get_if<graph::JoinNodes>(&step))
      edges.emplace_back(join->first, join->second);
  }
  if (Circle == nullptr) Circle = new GraphCircleWindow(&window_);
  // Read from the store once the graph is built, as GraphChanged compares the store with this text
  // later.
  circleGraph_ = GraphTexts(store_);
  Circle->Show(
      QString::fromStdString(graph::GeneratorName(kind)) + QStringLiteral(", %1 Knoten").arg(nodes),
      nodes, edges);
}

}  // namespace common
