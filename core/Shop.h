#pragma once
// The one rule by which coins are spent: buy as many of the asked items as the balance allows.
// Stateless.

class Shop {
public:
    /// Buys up to `count` items at `price` coins each; returns how many were bought. A price or
    /// count of 0 or less buys nothing and shows nothing. Shows the success or refusal toast.
    static int Buy(int count, int price);
    /// The same rule without the success toast.
    static int Buy2(int count, int price);

private:
    static int Spend(int count, int price, bool showSuccess);
};
