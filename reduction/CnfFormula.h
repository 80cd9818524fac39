// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace reduction {

// A formula small enough for the grid: each literal occurrence becomes one of
// its 15 positions, clause i in column i.
inline constexpr std::size_t MaxClauses = 5;
inline constexpr std::size_t MaxLiteralsPerClause = 3;

struct Literal {
  std::string variable;
  bool negated = false;
  bool operator==(const Literal&) const = default;
};

using Clause = std::vector<Literal>;

struct CnfFormula {
  std::vector<Clause> clauses;
  // Each variable once, in the order of its first occurrence.
  std::vector<std::string> variables;
};

// Where a formula stops being readable: the place counts characters from 1,
// and expected says in the window's words what would have been readable there.
// found is what stands there, empty at the end of the text.
struct ParseError {
  std::size_t place = 0;
  std::string expected;
  std::string found;
  bool operator==(const ParseError&) const = default;
};

// Reads a formula in conjunctive normal form as written on the board,
// "(a ∨ ¬b) ∧ c", or with the keyboard: "|", "||", "v", "or" for or; "&", "&&",
// "and" for and; "!", "-", "not" for not. Variables are single letters other
// than "v", or x1 to x9; letter case tells variables apart but not the words.
// A clause of one literal may go without parentheses.
std::variant<CnfFormula, ParseError> ParseFormula(std::string_view text);

// "¬a", "x3".
std::string LiteralText(const Literal& literal);
// "(a ∨ ¬b) ∧ (c)".
std::string FormulaText(const CnfFormula& formula);

}  // namespace reduction
