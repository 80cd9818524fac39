// SPDX-License-Identifier: MIT
#include "GeneratorDialog.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platform/Layout.h"

namespace common {

using graph::GeneratorKind;

namespace {

// Lets the user set the parameters of one kind of generator and enables the accept button only
// while they have no problem. The constructor makes a field for every parameter but shows just
// those the kind uses. An edit of a field runs Check, which reads them all back through Parameters
// and shows either the problem or a notice that some edges run through nodes.
QSpinBox* MakeCount(int minimum, int maximum, int value, QWidget* parent) {
  auto* box = new QSpinBox(parent);
  // The range has to come before the value: a new spin box goes from 0 to 99 and would cut a
  // larger seed to 99.
  box->setRange(minimum, maximum);
  box->setValue(value);
  return box;
}

// The kinds that use an edge chance and a seed. BuildMenu draws a seed by the same test, so a new
// random kind has to be added in both places.
bool IsRandom(GeneratorKind kind) {
  return kind == GeneratorKind::Random || kind == GeneratorKind::PlantedClique;
}

}  // namespace

GeneratorDialog::GeneratorDialog(GeneratorKind kind, const graph::GeneratorParameters& offered,
                                 QWidget* parent)
    : QDialog(parent), kind_(kind) {
  setWindowTitle(QStringLiteral("Cliquen-Problem: ") +
                 QString::fromStdString(graph::GeneratorName(kind)));
  setFont(platform::CourierNew({.pixels = 13}));
  Nodes = MakeCount(0, 15, offered.nodes, this);
  Parts = MakeCount(1, 15, offered.parts, this);
  PartSize = MakeCount(1, 15, offered.partSize, this);
  Chance = new QDoubleSpinBox(this);
  Chance->setRange(0.0, 1.0);
  Chance->setDecimals(2);
  Chance->setLocale(QLocale(QLocale::German, QLocale::Germany));
  Chance->setSingleStep(0.05);
  // Percent becomes a chance with two decimals, so 35 is shown as 0,35; Parameters turns it back.
  Chance->setValue(offered.percent / 100.0);
  CliqueSize = MakeCount(1, 15, offered.cliqueSize, this);
  Seed = MakeCount(0, static_cast<int>(graph::MaxSeed), static_cast<int>(offered.seed), this);
  Problem = new QLabel(this);
  Hidden = new QLabel(this);
  platform::SetTextColour(Problem, platform::clRed);
  Buttons = new QDialogButtonBox(this);
  Accept = Buttons->addButton(QStringLiteral("Erzeugen"), QDialogButtonBox::AcceptRole);
  Buttons->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);

  auto* fields = new QFormLayout;
  const bool multipartite = kind == GeneratorKind::Multipartite;
  if (!multipartite) fields->addRow(QStringLiteral("Knoten (n):"), Nodes);
  if (multipartite) {
    fields->addRow(QStringLiteral("Teile (k):"), Parts);
    fields->addRow(QStringLiteral("Knoten je Teil:"), PartSize);
  }
  if (IsRandom(kind)) fields->addRow(QStringLiteral("Kantenwahrscheinlichkeit (p):"), Chance);
  if (kind == GeneratorKind::PlantedClique) {
    fields->addRow(QStringLiteral("Größe der Clique:"), CliqueSize);
  }
  if (IsRandom(kind)) fields->addRow(QStringLiteral("Startwert:"), Seed);
  // The fields left out of the form are still children of the dialog and would appear unplaced on
  // top of it, so they are hidden. They keep the offered values, which Parameters returns with the
  // rest.
  for (QWidget* field : {static_cast<QWidget*>(Nodes), static_cast<QWidget*>(Parts),
                         static_cast<QWidget*>(PartSize), static_cast<QWidget*>(Chance),
                         static_cast<QWidget*>(CliqueSize), static_cast<QWidget*>(Seed)}) {
    if (fields->indexOf(field) < 0) field->hide();
  }

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  if (IsRandom(kind)) {
    layout->addWidget(new QLabel(
        QStringLiteral("Derselbe Startwert ergibt in jeder Klasse denselben Graphen."), this));
  }
  layout->addWidget(
      new QLabel(QStringLiteral("Die Knoten kommen so aufs Raster, dass keine Kante durch einen\n"
                                "anderen Knoten läuft und keine auf einer anderen liegt.\n"
                                "Der bisherige Graph wird ersetzt; „Rückgängig“ holt ihn zurück."),
                 this));
  layout->addWidget(Hidden);
  layout->addWidget(Problem);
  layout->addWidget(Buttons);

  connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Connected only after the fields have their values, so filling them does not run Check; the
  // call at the end sets the texts and the button for the offered values.
  for (QSpinBox* box : {Nodes, Parts, PartSize, CliqueSize, Seed}) {
    connect(box, &QSpinBox::valueChanged, this, &GeneratorDialog::Check);
  }
  connect(Chance, &QDoubleSpinBox::valueChanged, this, &GeneratorDialog::Check);
  Check();
}

graph::GeneratorParameters GeneratorDialog::Parameters() const {
  // The chance is rounded, not cut, to a whole percent: 0.29 times 100 comes out just below 29 in
  // floating point and would otherwise become 28.
  return {.nodes = Nodes->value(),
          .parts = Parts->value(),
          .partSize = PartSize->value(),
          .percent = qRound(Chance->value() * 100.0),
          .cliqueSize = CliqueSize->value(),
          .seed = static_cast<std::uint32_t>(Seed->value())};
}

void GeneratorDialog::Check() {
  const std::optional<std::string> problem = graph::GeneratorProblem(kind_, Parameters());
  Problem->setText(problem ? QString::fromStdString(*problem) : QString());
  Accept->setEnabled(!problem);
  // A problem counts as clean here, which keeps the placement from being worked out for parameters
  // that cannot be generated and leaves the problem as the one message shown.
  const bool clean = problem || graph::GeneratedPlacement(kind_, Parameters()).clean;
  Hidden->setText(clean ? QString()
                        : QStringLiteral("Bei diesem Graphen geht das nicht: manche Kanten "
                                         "laufen durch Knoten."));
}

}  // namespace common
