#pragma once
// The windows are laid out in twips, as their designs give them: 15 twips to the pixel.

namespace win {

constexpr int Px(int twips) { return (twips + 7) / 15; }

}  // namespace win
