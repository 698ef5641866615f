// Parser of the form text: object/property/end blocks with the value forms that
// form designers write (numbers, quoted texts joined with +, identifiers, sets,
// lists, collections and binary data).
#include <cctype>
#include <charconv>
#include <cstdlib>

#include "vcl/streaming.h"

namespace {

// Only the field that matches kind is meaningful. line is the line on which the token starts.
struct Token {
    enum Kind { End, Ident, Integer, Float, String, Symbol } kind = End;
    std::string text;
    long long integer = 0;
    double number = 0;
    int line = 1;
};

class Lexer {
public:
    // The first token is lexed at once, so Peek is valid right after construction. The lexer keeps
    // a reference to text, which must outlive it.
    explicit Lexer(const std::string& text) : s_(text) { Advance(); }
    const Token& Peek() const { return tok_; }
    Token Take()
    {
        Token t = tok_;
        Advance();
        return t;
    }
    [[noreturn]] void Fail(const std::string& what) const
    {
        // The reported line is that of the current token, not of the one most recently taken.
        throw EReadError("Form text line " + std::to_string(tok_.line) + ": " + what);
    }
    bool IsSymbol(char c) const { return tok_.kind == Token::Symbol && tok_.text[0] == c; }
    void Expect(char c)
    {
        if (!IsSymbol(c)) Fail(std::string("'") + c + "' expected");
        Advance();
    }
    // Binary data between braces, returned as its hex digits.
    std::string TakeBinary()
    {
        // The '{' symbol token has already moved p_ past the brace, so the scan starts inside the
        // data. Every character that is not a hex digit, including blanks and line breaks, is
        // dropped; for example, "{ 0A 1b }" gives "0A1b". Line counting continues through the
        // data.
        std::string hex;
        while (p_ < s_.size() && s_[p_] != '}') {
            if (std::isxdigit(static_cast<unsigned char>(s_[p_]))) hex += s_[p_];
            if (s_[p_] == '\n') ++line_;
            ++p_;
        }
        if (p_ >= s_.size()) Fail("'}' expected");
        ++p_;
        // After the closing brace, the next token is lexed so that Peek is valid again.
        Advance();
        return hex;
    }

private:
    void SkipBlanks()
    {
        while (p_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[p_]))) {
            if (s_[p_] == '\n') ++line_;
            ++p_;
        }
    }
    void Advance()
    {
        SkipBlanks();
        // The token is reset so that no field of the previous token survives. At the end of the
        // text the token stays of kind End.
        tok_ = Token{};
        tok_.line = line_;
        if (p_ >= s_.size()) return;
        const char c = s_[p_];
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') return LexIdent();
        // A '-' always starts a number, never a symbol; a lone '-' fails below.
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '$') return LexNumber();
        if (c == '\'' || c == '#') return LexString();
        tok_.kind = Token::Symbol;
        tok_.text = std::string(1, c);
        ++p_;
    }
    void LexIdent()
    {
        const std::size_t start = p_;
        // Dots are allowed inside identifiers, so a qualified name such as Form1.Button1 is a
        // single token.
        while (p_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[p_])) || s_[p_] == '_' || s_[p_] == '.'))
            ++p_;
        tok_.kind = Token::Ident;
        tok_.text = s_.substr(start, p_ - start);
    }
    void LexNumber()
    {
        const std::size_t start = p_;
        if (s_[p_] == '$') {
            ++p_;
            while (p_ < s_.size() && std::isxdigit(static_cast<unsigned char>(s_[p_]))) ++p_;
            tok_.kind = Token::Integer;
            // A '$' with no digits parses as 0. For example, $FFFFFFFF is 4294967295 before the
            // adjustment below and -1 after it, and $80000000 becomes -2147483648. Values wider
            // than 32 bits are left as they are.
            tok_.integer = static_cast<long long>(std::strtoull(s_.substr(start + 1, p_ - start - 1).c_str(), nullptr, 16));
            // Hexadecimal values are 32-bit patterns: $FFFFFFFF is -1.
            if (tok_.integer > 0x7FFFFFFF && tok_.integer <= 0xFFFFFFFFLL) tok_.integer -= 0x100000000LL;
            return;
        }
        if (s_[p_] == '-') ++p_;
        bool isFloat = false;
        // The scan collects digits, '.', 'e' or 'E', and a sign only directly after the exponent
        // letter. Any character that is not a digit makes the number a float. For example,
        // "1.5e-3" is a float and "-7" is an integer. The leading '-' was skipped above, so a sign
        // in the loop always has a character before it.
        while (p_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[p_])) || s_[p_] == '.' ||
                                  s_[p_] == 'e' || s_[p_] == 'E' ||
                                  ((s_[p_] == '-' || s_[p_] == '+') && (s_[p_ - 1] == 'e' || s_[p_ - 1] == 'E')))) {
            if (!std::isdigit(static_cast<unsigned char>(s_[p_]))) isFloat = true;
            ++p_;
        }
        const std::string text = s_.substr(start, p_ - start);
        if (text == "-") Fail("number expected");
        if (isFloat) {
            tok_.kind = Token::Float;
            // A form text writes "." whatever the locale the program runs in.
            std::from_chars(text.data(), text.data() + text.size(), tok_.number);
        } else {
            tok_.kind = Token::Integer;
            tok_.integer = std::strtoll(text.c_str(), nullptr, 10);
        }
    }
    // Quoted parts ('' is one quote) and #nn character codes, directly adjacent.
    void LexString()
    {
        // Parts are joined until a character that is neither a quote nor '#'. A blank ends the
        // string, so "'a' 'b'" lexes as two strings. Each #n appends the character whose code is
        // n.
        std::string out;
        while (p_ < s_.size() && (s_[p_] == '\'' || s_[p_] == '#')) {
            if (s_[p_] == '#') {
                ++p_;
                const std::size_t start = p_;
                while (p_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[p_]))) ++p_;
                if (start == p_) Fail("character code expected");
                out += static_cast<char>(std::atoi(s_.substr(start, p_ - start).c_str()));
                continue;
            }
            ++p_;
            for (;;) {
                // A quoted part may not run past the end of its line or of the text.
                if (p_ >= s_.size() || s_[p_] == '\n') Fail("unterminated string");
                if (s_[p_] == '\'') {
                    // A doubled quote inside a quoted part stands for one quote character and does
                    // not end the part.
                    if (p_ + 1 < s_.size() && s_[p_ + 1] == '\'') {
                        out += '\'';
                        p_ += 2;
                        continue;
                    }
                    ++p_;
                    break;
                }
                out += s_[p_++];
            }
        }
        tok_.kind = Token::String;
        tok_.text = out;
    }

    const std::string& s_;
    std::size_t p_ = 0;
    int line_ = 1;
    Token tok_;
};

TValue ParseValue(Lexer& lx);

TValue ParseString(Lexer& lx)
{
    TValue v;
    v.kind = TValue::String;
    // Strings joined with '+' become one value; for example, 'ab' + 'cd' gives "abcd". Line breaks
    // may fall on either side of the '+'.
    v.text = lx.Take().text;
    while (lx.IsSymbol('+')) {
        lx.Take();
        if (lx.Peek().kind != Token::String) lx.Fail("string expected after '+'");
        v.text += lx.Take().text;
    }
    return v;
}

TValue ParseSet(Lexer& lx)
{
    TValue v;
    v.kind = TValue::Set;
    lx.Expect('[');
    // An empty set [] is accepted. Because ']' is tested again after each comma, a trailing comma
    // as in [a,] is accepted too.
    while (!lx.IsSymbol(']')) {
        if (lx.Peek().kind != Token::Ident) lx.Fail("identifier expected in set");
        v.names.push_back(lx.Take().text);
        if (lx.IsSymbol(',')) lx.Take();
        else if (!lx.IsSymbol(']')) lx.Fail("',' or ']' expected");
    }
    lx.Take();
    return v;
}

TValue ParseList(Lexer& lx)
{
    TValue v;
    v.kind = TValue::List;
    lx.Expect('(');
    // List items have no separators and may be any value, including nested lists. The End check
    // keeps an unclosed list from looping forever.
    while (!lx.IsSymbol(')')) {
        if (lx.Peek().kind == Token::End) lx.Fail("')' expected");
        v.list.push_back(ParseValue(lx));
    }
    lx.Take();
    return v;
}

void ParseProperty(Lexer& lx, TPropertyList& into);

TValue ParseCollection(Lexer& lx)
{
    TValue v;
    v.kind = TValue::Collection;
    lx.Expect('<');
    while (!lx.IsSymbol('>')) {
        const Token t = lx.Take();
        if (t.kind != Token::Ident || !SameText(t.text, "item")) lx.Fail("'item' expected");
        TPropertyList item;
        // An item ends at the first identifier "end" where a property name would start. Each
        // item's properties stay in text order.
        while (!(lx.Peek().kind == Token::Ident && SameText(lx.Peek().text, "end"))) {
            if (lx.Peek().kind == Token::End) lx.Fail("'end' expected");
            ParseProperty(lx, item);
        }
        lx.Take();
        v.items.push_back(std::move(item));
    }
    lx.Take();
    return v;
}

TValue ParseValue(Lexer& lx)
{
    // t refers to the lexer's current token, which Take replaces. Each case therefore reads its
    // data from the token that Take returns, not from t.
    const Token& t = lx.Peek();
    TValue v;
    switch (t.kind) {
    case Token::Integer:
        v.kind = TValue::Integer;
        v.integer = lx.Take().integer;
        return v;
    case Token::Float:
        v.kind = TValue::Float;
        v.number = lx.Take().number;
        return v;
    case Token::String:
        return ParseString(lx);
    case Token::Ident:
        v.kind = TValue::Ident;
        v.text = lx.Take().text;
        return v;
    case Token::Symbol:
        if (lx.IsSymbol('[')) return ParseSet(lx);
        if (lx.IsSymbol('(')) return ParseList(lx);
        if (lx.IsSymbol('<')) return ParseCollection(lx);
        if (lx.IsSymbol('{')) {
            v.kind = TValue::Binary;
            v.text = lx.TakeBinary();
            return v;
        }
        break;
    case Token::End:
        break;
    }
    // Fail never returns, so no value is needed after it.
    lx.Fail("value expected");
}

void ParseProperty(Lexer& lx, TPropertyList& into)
{
    const Token name = lx.Take();
    if (name.kind != Token::Ident) lx.Fail("property name expected");
    lx.Expect('=');
    // Properties keep their text order, and duplicates are kept. ReadCurrentState later applies
    // them one after another in that order.
    into.emplace_back(name.text, ParseValue(lx));
}

bool IsKeyword(const Token& t, const char* word)
{
    return t.kind == Token::Ident && SameText(t.text, word);
}

TObjectNode ParseObject(Lexer& lx)
{
    const Token head = lx.Take();
    if (!IsKeyword(head, "object") && !IsKeyword(head, "inherited")) lx.Fail("'object' expected");
    TObjectNode node;
    node.line = head.line;
    const Token name = lx.Take();
    if (name.kind != Token::Ident) lx.Fail("component name expected");
    // With a colon, the text gives both a name and a class, as in "object Button1: TButton".
    // Without one, the single identifier is the class and the name stays empty.
    if (lx.IsSymbol(':')) {
        lx.Take();
        node.name = name.text;
        const Token cls = lx.Take();
        if (cls.kind != Token::Ident) lx.Fail("class name expected");
        node.className = cls.text;
    } else {
        node.className = name.text;
    }
    for (;;) {
        const Token& t = lx.Peek();
        if (t.kind == Token::End) lx.Fail("'end' expected");
        if (IsKeyword(t, "end")) {
            lx.Take();
            return node;
        }
        // Children and properties may be interleaved; both keep their text order.
        if (IsKeyword(t, "object") || IsKeyword(t, "inherited")) node.children.push_back(ParseObject(lx));
        else ParseProperty(lx, node.properties);
    }
}

}  // namespace

bool TValue::IsIdent(const char* name) const
{
    // The identifier is compared in any letter case; a string value never matches, even with the
    // same text.
    return kind == Ident && SameText(text, name);
}

std::string TValue::Describe() const
{
    switch (kind) {
    case Integer: return std::to_string(integer);
    case Float: return std::to_string(number);
    case String: return "'" + text + "'";
    case Ident: return text;
    case Set: return "[set]";
    case List: return "(list)";
    case Collection: return "<collection>";
    case Binary: return "{binary}";
    }
    return "?";
}

TObjectNode ParseFormText(const std::string& text)
{
    Lexer lx(text);
    TObjectNode root = ParseObject(lx);
    // Only one root object is allowed; any token after its final "end" is an error.
    if (lx.Peek().kind != Token::End) lx.Fail("text after the final 'end'");
    return root;
}
