/*
 * Scales each step by frame time: at speed 10, a 0.02 s frame moves it 0.2 units.
 */
#include "audio_effects/Move.h"

ENG_DESCRIBE(Move) { d.Field("moveSpeed", &Move::moveSpeed); }

void Move::Update() {
    transform()->SetPosition(transform()->position() +
                             transform()->forward() * (moveSpeed * eng::Time::deltaTime()));
}
