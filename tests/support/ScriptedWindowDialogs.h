// SPDX-License-Identifier: MIT
#pragma once

#include <QPrinter>
#include <QString>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "common/WindowDialogs.h"
#include "support/ScriptedDialogs.h"

namespace testsupport {

// The scripted dialogs of a window, with the generator's and the printer's:
// each answers from its own script, cancelling where the script has run out,
// and records what it was asked.
class ScriptedWindowDialogs : public ScriptedDialogsFor<common::WindowDialogs> {
 public:
  struct AskedGenerator {
    graph::GeneratorKind kind;
    graph::GeneratorParameters offered;
    QWidget* parent;
  };

  // The next generator dialog answers with these parameters (nothing: the user cancels).
  void AnswerGenerator(std::optional<graph::GeneratorParameters> parameters) {
    generatorAnswers_.push_back(parameters);
  }
  // The next print dialog prints into this PDF file (nothing: the user cancels).
  void AnswerPrinter(std::optional<std::string> pdfName) { printerAnswers_.push_back(pdfName); }

  std::optional<graph::GeneratorParameters> AskGenerator(graph::GeneratorKind kind,
                                                         const graph::GeneratorParameters& offered,
                                                         QWidget* parent) override {
    generatorsAsked.push_back({kind, offered, parent});
    return Next(generatorAnswers_);
  }

  bool AskPrinter(QPrinter& printer, QWidget* parent) override {
    printersAsked.push_back(parent);
    const std::optional<std::string> name = Next(printerAnswers_);
    if (!name) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(*name));
    return true;
  }

  std::vector<AskedGenerator> generatorsAsked;
  std::vector<QWidget*> printersAsked;

 private:
  template <class Answer>
  static std::optional<Answer> Next(std::deque<std::optional<Answer>>& answers) {
    if (answers.empty()) return std::nullopt;
    std::optional<Answer> answer = answers.front();
    answers.pop_front();
    return answer;
  }

  std::deque<std::optional<graph::GeneratorParameters>> generatorAnswers_;
  std::deque<std::optional<std::string>> printerAnswers_;
};

}  // namespace testsupport
