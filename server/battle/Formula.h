// The arithmetic of the effect table: sums of products such as "v0+v1*token.1037", and comparisons of them.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace Server::Combat {

// The names that a formula can use; docs/BATTLES.md explains them.
enum class Quantity {
    Number,
    Value,
    Token,
    FoeToken,
    Stacks,
    Hp,
    HpMax,
    FoeHp,
    FoeHpMax,
    Mana,
    Hand,
    Curses,
    FoeCurses,
    Equips,
    Melodies,
    Played,
    Dealt,
    Amount,
    Element,
    Type,
    Race,
    Chance,
};

// `index` is the N of "vN", "token.N" and "foeToken.N".
using QuantityReader = std::function<double(Quantity, int index)>;

class Formula {
public:
    // Throws std::invalid_argument for a text that is no formula. The empty text is 0.
    explicit Formula(std::string_view text = {});

    bool empty() const { return _terms.empty(); }
    double Evaluate(const QuantityReader& read) const;

private:
    struct Factor {
        Quantity quantity = Quantity::Number;
        double number = 0;  // the number itself, or the quantity's index
    };
    static Factor ParseFactor(std::string_view text);

    std::vector<std::vector<Factor>> _terms;
};

// Comparisons with <, > or =, joined by &. The empty text always holds.
class Condition {
public:
    explicit Condition(std::string_view text = {});

    bool Holds(const QuantityReader& read) const;

private:
    struct Comparison {
        Formula left;
        char sign;
        Formula right;
    };
    std::vector<Comparison> _comparisons;
};

}  // namespace Server::Combat
