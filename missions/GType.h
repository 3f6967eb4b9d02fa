#pragma once
// The gangsters' gun kinds, shared by the terrorists, the clip-animated gangsters, the enemy sound
// controllers and the balance formulas.

struct GType {
    enum Value : int { GTAK47 = 0, GTM4 = 1, GTSNIPER = 2, GTKNIFE = 3 };
};
