// SPDX-License-Identifier: MIT
#include "CnfFormula.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace reduction {

namespace {

// Reads a typed formula into clauses and variables, and writes it back as text. Tokens cuts the
// text into tokens that carry their character place and ends them with an End token; Parser walks
// them by recursive descent, from formula to clause to literal. The first token that does not fit
// stops the reading and becomes the ParseError. The size limits are enforced while parsing, so a
// formula that is returned fits them.
enum class Kind { Open, Close, Or, And, Not, Variable, Unknown, End };

struct Token {
  Kind kind;
  std::size_t place;  // in characters, from 1
  std::string text;   // as written
};

bool IsAsciiWordByte(char c) {
  // The cast is needed because std::isalnum is undefined for negative char values.
  return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

std::string Lowered(std::string_view word) {
  std::string lowered(word);
  std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lowered;
}

// The bytes of one character at the start of text; a byte that starts no
// valid UTF-8 sequence is a character of its own.
std::size_t CharacterLength(std::string_view text) {
  // Reads the first byte unchecked, so the text must not be empty.
  const auto lead = static_cast<unsigned char>(text[0]);
  std::size_t length = 1;
  // The lead byte tells the length. C0, C1 and anything above F4 start no valid sequence and keep
  // length 1; "∨" is E2 88 A8, so 3 bytes.
  if (lead >= 0xC2 && lead <= 0xDF) length = 2;
  if (lead >= 0xE0 && lead <= 0xEF) length = 3;
  if (lead >= 0xF0 && lead <= 0xF4) length = 4;
  // A sequence cut off by the end of the text counts as a single byte, so the caller never reads
  // past the end.
  if (length > text.size()) return 1;
  for (std::size_t i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 1;
  }
  return length;
}

// The words are tested before the single letters, so "v" and "V" mean or and cannot be variables.
// "x3" is a variable, while "X3", "x0", "x10" and "ab" are unknown.
Kind KindOfWord(std::string_view word) {
  const std::string lowered = Lowered(word);
  if (lowered == "v" || lowered == "or") return Kind::Or;
  if (lowered == "and") return Kind::And;
  if (lowered == "not") return Kind::Not;
  if (word.size() == 1 && std::isalpha(static_cast<unsigned char>(word[0])) != 0)
    return Kind::Variable;
  if (word.size() == 2 && word[0] == 'x' && word[1] >= '1' && word[1] <= '9') return Kind::Variable;
  return Kind::Unknown;
}

std::optional<Kind> KindOfSign(std::string_view sign) {
  if (sign == "(") return Kind::Open;
  if (sign == ")") return Kind::Close;
  if (sign == "\u2228" || sign == "|" || sign == "||") return Kind::Or;
  if (sign == "\u2227" || sign == "&" || sign == "&&") return Kind::And;
  if (sign == "\u00AC" || sign == "!" || sign == "-") return Kind::Not;
  return std::nullopt;
}

// Advances two counters: at in bytes, place in characters. For "∨" at grows by 3 and place by 1,
// so errors point at what the user sees.
std::vector<Token> Tokens(std::string_view text) {
  std::vector<Token> tokens;
  std::size_t place = 1;
  std::size_t at = 0;
  while (at < text.size()) {
    const char c = text[at];
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      ++at;
      ++place;
      continue;
    }
    // Takes the longest run of letters and digits, so "avb" is one unknown word and not a, or, b;
    // the words need a space or a sign around them.
    if (IsAsciiWordByte(c)) {
      std::size_t end = at;
      while (end < text.size() && IsAsciiWordByte(text[end])) ++end;
      const std::string_view word = text.substr(at, end - at);
      tokens.push_back({KindOfWord(word), place, std::string(word)});
      place += word.size();
      at = end;
      continue;
    }
    // The doubled sign is tried before the single one, otherwise "||" would become two ors.
    // KindOfSign knows both pairs, so the dereference always finds a value.
    if ((c == '|' || c == '&') && at + 1 < text.size() && text[at + 1] == c) {
      tokens.push_back({*KindOfSign(text.substr(at, 2)), place, std::string(text.substr(at, 2))});
      at += 2;
      place += 2;
      continue;
    }
    const std::string_view sign = text.substr(at, CharacterLength(text.substr(at)));
    // An unknown sign becomes a token as well, so that the parser can report it with its place.
    tokens.push_back({KindOfSign(sign).value_or(Kind::Unknown), place, std::string(sign)});
    at += sign.size();
    ++place;
  }
  // Lets the parser look at the next token without a bounds check. Its place is one past the text:
  // 3 for "(a".
  tokens.push_back({Kind::End, place, ""});
  return tokens;
}

// Texts for ParseError::expected. The parser picks the one that fits the point reached, and the
// variants with a limit also say why nothing more is accepted there.
constexpr const char* AClause = "eine Klausel: \u201E(\u201C oder ein Literal";
constexpr const char* ALiteral = "ein Literal: eine Variable oder ihre Verneinung";
constexpr const char* AVariable = "eine Variable: ein Buchstabe au\u00DFer v, oder x1 bis x9";
constexpr const char* OrOrClose = "\u201E\u2228\u201C oder \u201E)\u201C";
constexpr const char* CloseOnly = "\u201E)\u201C";
constexpr const char* CloseAtMost3 = "\u201E)\u201C: eine Klausel hat h\u00F6chstens 3 Literale";
constexpr const char* AndOrEnd = "\u201E\u2227\u201C oder das Ende der Formel";
constexpr const char* OrAndOrEnd =
    "\u201E\u2228\u201C, \u201E\u2227\u201C oder das Ende der Formel";
constexpr const char* AndOrEndAtMost3 =
    "\u201E\u2227\u201C oder das Ende der Formel: eine Klausel hat h\u00F6chstens 3 Literale";
constexpr const char* EndAtMost5 = "das Ende der Formel: eine Formel hat h\u00F6chstens 5 Klauseln";

// A run of letters and digits that names neither a variable nor a word of the formula.
bool IsWord(const Token& token) {
  return token.kind == Kind::Unknown && IsAsciiWordByte(token.text[0]);
}

// A formula is clauses joined by and; a clause is literals joined by or, with or without
// parentheses. Or binds tighter, so "a v b & c" reads as (a ∨ b) ∧ (c). at_ moves only past
// accepted tokens, so Next() is the offending one when Fail is called.
class Parser {
 public:
  explicit Parser(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

  std::variant<CnfFormula, ParseError> Formula() {
    while (true) {
      if (!ReadClause()) return error_;
      if (Next().kind != Kind::And) break;
      // Checked while at_ still stands on the and, so a sixth clause is reported at the sign that
      // would introduce it.
      if (formula_.clauses.size() == MaxClauses) return Fail(EndAtMost5);
      ++at_;
    }
    if (Next().kind != Kind::End) {
      // An or is offered only where it could have continued the clause: after "a" but not after
      // "(a)" or three literals. back() is valid because ReadClause has just added a clause.
      const bool full = formula_.clauses.back().size() == MaxLiteralsPerClause;
      return Fail(lastClauseBracketed_ || full ? AndOrEnd : OrAndOrEnd);
    }
    return formula_;
  }

 private:
  const Token& Next() const { return tokens_[at_]; }

  ParseError Fail(const char* expected) {
    error_ = {Next().place, expected, Next().text};
    return error_;
  }

  bool ReadClause() {
    Clause clause;
    lastClauseBracketed_ = Next().kind == Kind::Open;
    if (lastClauseBracketed_) {
      // An unknown word is let through to ReadLiteral, which gives the more exact message that a
      // variable is expected.
      ++at_;
    } else if (Next().kind != Kind::Not && Next().kind != Kind::Variable && !IsWord(Next())) {
      Fail(AClause);
      return false;
    }
    while (true) {
      if (!ReadLiteral(clause)) return false;
      if (Next().kind != Kind::Or) break;
      // Tested before the or is skipped, so the error stands at the or that would bring in a
      // fourth literal.
      if (clause.size() == MaxLiteralsPerClause) {
        Fail(lastClauseBracketed_ ? CloseAtMost3 : AndOrEndAtMost3);
        return false;
      }
      ++at_;
    }
    if (lastClauseBracketed_) {
      if (Next().kind != Kind::Close) {
        Fail(clause.size() == MaxLiteralsPerClause ? CloseOnly : OrOrClose);
        return false;
      }
      ++at_;
    }
    // Added only once complete, so clauses.size() in Formula counts fully read clauses.
    formula_.clauses.push_back(std::move(clause));
    return true;
  }

  bool ReadLiteral(Clause& clause) {
    Literal literal;
    if (Next().kind == Kind::Not) {
      literal.negated = true;
      ++at_;
      // Only a variable may follow, so a double negation such as "¬¬a" fails at the second sign.
      if (Next().kind != Kind::Variable) {
        Fail(AVariable);
        return false;
      }
    } else if (Next().kind != Kind::Variable) {
      Fail(IsWord(Next()) ? AVariable : ALiteral);
      return false;
    }
    literal.variable = Next().text;
    ++at_;
    // The comparison is exact, so "a" and "A" become two variables. The order built here is the
    // index order that assignments use.
    if (std::find(formula_.variables.begin(), formula_.variables.end(), literal.variable) ==
        formula_.variables.end()) {
      formula_.variables.push_back(literal.variable);
    }
    clause.push_back(std::move(literal));
    return true;
  }

  std::vector<Token> tokens_;
  // Never passes the End token, since no rule accepts and skips it.
  std::size_t at_ = 0;
  CnfFormula formula_;
  ParseError error_;
  bool lastClauseBracketed_ = false;
};

}  // namespace

// An empty text gives only the End token, so the error is at place 1 and found is empty.
std::variant<CnfFormula, ParseError> ParseFormula(std::string_view text) {
  return Parser(Tokens(text)).Formula();
}

std::string LiteralText(const Literal& literal) {
  return (literal.negated ? "\u00AC" : "") + literal.variable;
}

// Puts every clause in parentheses, even one of a single literal; a formula without clauses gives
// an empty text.
std::string FormulaText(const CnfFormula& formula) {
  std::string text;
  for (std::size_t c = 0; c < formula.clauses.size(); ++c) {
    if (c > 0) text += " \u2227 ";
    text += '(';
    for (std::size_t l = 0; l < formula.clauses[c].size(); ++l) {
      if (l > 0) text += " \u2228 ";
      text += LiteralText(formula.clauses[c][l]);
    }
    text += ')';
  }
  return text;
}

}  // namespace reduction
