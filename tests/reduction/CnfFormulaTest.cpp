// SPDX-License-Identifier: MIT
#include "reduction/CnfFormula.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using reduction::CnfFormula;
using reduction::ParseError;
using reduction::ParseFormula;

// Tries ParseFormula from both sides: texts it must read as a CnfFormula and texts it must refuse
// with a ParseError. What was read is compared in the one spelling FormulaText gives it, along
// with its variables, and in one case literal by literal. The result is a variant, so the tests
// assert which alternative it holds before std::get, which would throw on the other one.
struct Readable {
  std::string text;
  std::string readAs;
  std::vector<std::string> variables;
};

TEST(CnfFormula, ReadsEveryNotation) {
  // The expected variables stand in the order of their first occurrence, each once, and capitals
  // are different letters: the fourth text gives A, b, c, a, B. Brackets around a clause may be
  // left out, but FormulaText writes them back.
  const std::vector<Readable> cases = {
      {"(a ∨ ¬b ∨ c) ∧ (¬a ∨ b)", "(a ∨ ¬b ∨ c) ∧ (¬a ∨ b)", {"a", "b", "c"}},
      {"(a | !b | c) & (-a | b)", "(a ∨ ¬b ∨ c) ∧ (¬a ∨ b)", {"a", "b", "c"}},
      {"(a v not b v c) and (not a or b)", "(a ∨ ¬b ∨ c) ∧ (¬a ∨ b)", {"a", "b", "c"}},
      {"(A OR b) AND (NOT c) And (a V B)", "(A ∨ b) ∧ (¬c) ∧ (a ∨ B)", {"A", "b", "c", "a", "B"}},
      {"(x1 || !x2) && x3", "(x1 ∨ ¬x2) ∧ (x3)", {"x1", "x2", "x3"}},
      {"  (  a∨b )∧(c)\t\n", "(a ∨ b) ∧ (c)", {"a", "b", "c"}},
      {"a", "(a)", {"a"}},
      {"¬q", "(¬q)", {"q"}},
      {"(a ∨ a) ∧ (b)", "(a ∨ a) ∧ (b)", {"a", "b"}},
      {"(a ∨ ¬a) ∧ ¬a", "(a ∨ ¬a) ∧ (¬a)", {"a"}},
      {"a ∨ b ∧ c", "(a ∨ b) ∧ (c)", {"a", "b", "c"}},
      {"x ∨ x1 ∨ x9", "(x ∨ x1 ∨ x9)", {"x", "x1", "x9"}},
      {"(a∨b∨c)∧(d∨e∨f)∧(g∨h∨i)∧(j∨k∨l)∧(m∨n∨o)",
       "(a ∨ b ∨ c) ∧ (d ∨ e ∨ f) ∧ (g ∨ h ∨ i) ∧ (j ∨ k ∨ l) ∧ (m ∨ n ∨ o)",
       {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o"}},
  };
  for (const Readable& c : cases) {
    const auto read = ParseFormula(c.text);
    ASSERT_TRUE(std::holds_alternative<CnfFormula>(read)) << c.text;
    EXPECT_EQ(reduction::FormulaText(std::get<CnfFormula>(read)), c.readAs) << c.text;
    EXPECT_EQ(std::get<CnfFormula>(read).variables, c.variables) << c.text;
  }
}

TEST(CnfFormula, KeepsEachLiteralOccurrenceWithItsSign) {
  const auto read = ParseFormula("(a ∨ ¬a ∨ a)");
  ASSERT_TRUE(std::holds_alternative<CnfFormula>(read));
  // The flag is true for a negated literal. The second a is not merged with the first, since the
  // graph gives each occurrence a node of its own.
  const std::vector<reduction::Literal> clause = {{"a", false}, {"a", true}, {"a", false}};
  ASSERT_EQ(std::get<CnfFormula>(read).clauses.size(), 1U);
  EXPECT_EQ(std::get<CnfFormula>(read).clauses[0], clause);
}

struct Unreadable {
  std::string text;
  ParseError error;
};

TEST(CnfFormula, PointsAtThePlaceThatCannotBeReadAndSaysWhatWasExpected) {
  const std::string clause = "eine Klausel: „(“ oder ein Literal";
  const std::string literal = "ein Literal: eine Variable oder ihre Verneinung";
  const std::string variable = "eine Variable: ein Buchstabe außer v, oder x1 bis x9";
  const std::string orOrClose = "„∨“ oder „)“";
  const std::string andOrEnd = "„∧“ oder das Ende der Formel";
  // Each error holds the place, what was expected and what stands there. Places count characters
  // from 1, not bytes: in "(a ∨ ∨ b)" the second ∨ is at 6, although the first takes three bytes
  // in UTF-8. At the end of the text the place is one past the last character and nothing is
  // found, so three blanks give 4. A wrong name such as ab is reported whole, at its first letter.
  const std::vector<Unreadable> cases = {
      {"", {1, clause, ""}},
      {"   ", {4, clause, ""}},
      {"(a ∨ b", {7, orOrClose, ""}},
      {"(a ∨ ∨ b)", {6, literal, "∨"}},
      {"()", {2, literal, ")"}},
      {"((a))", {2, literal, "("}},
      {"(a ∨ b ∨ c ∨ d)", {12, "„)“: eine Klausel hat höchstens 3 Literale", "∨"}},
      {"(a ∨ b ∨ c d)", {12, "„)“", "d"}},
      {"a ∨ b ∨ c ∨ d",
       {11, "„∧“ oder das Ende der Formel: eine Klausel hat höchstens 3 Literale", "∨"}},
      {"(a) ∧ (b) ∧ (c) ∧ (d) ∧ (e) ∧ (f)",
       {29, "das Ende der Formel: eine Formel hat höchstens 5 Klauseln", "∧"}},
      {"(a ∨ x0)", {6, variable, "x0"}},
      {"(ab ∨ c)", {2, variable, "ab"}},
      {"a ∨ ¬", {6, variable, ""}},
      {"a ∨ ¬¬b", {6, variable, "¬"}},
      {"(a ∨ b) ∧", {10, clause, ""}},
      {"(a ∨ b) ∧ 7", {11, variable, "7"}},
      {"(a ∨ b) c", {9, andOrEnd, "c"}},
      {"(a ∨ b))", {8, andOrEnd, ")"}},
      {"a b", {3, "„∨“, „∧“ oder das Ende der Formel", "b"}},
      {"(a ∨ b) ∧ (c # d)", {14, orOrClose, "#"}},
      {"(a \xFF b)", {4, orOrClose, "\xFF"}},
      // Words of several letters before the error count with every letter.
      {"(not a or b c)", {13, orOrClose, "c"}},
      {"(not a or b) and c d", {20, "„∨“, „∧“ oder das Ende der Formel", "d"}},
      {"x1 or x2 or x3 or x4",
       {16, "„∧“ oder das Ende der Formel: eine Klausel hat höchstens 3 Literale", "or"}},
  };
  for (const Unreadable& c : cases) {
    const auto read = ParseFormula(c.text);
    ASSERT_TRUE(std::holds_alternative<ParseError>(read)) << c.text;
    EXPECT_EQ(std::get<ParseError>(read), c.error) << c.text;
  }
}

}  // namespace
