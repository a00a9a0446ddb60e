// The widths a log column may take: the limits of the header section over it and how much wider
// that section is. The column layout keeps to them while a divider moves, and the store keeps the
// base widths it reads within them, so they are defined here, below both.
#pragma once

#include <array>

inline constexpr int kHeaderSections = 8;

// How much wider a header section is than the column under it (sections 0..6).
inline constexpr std::array<int, 7> kSectionAllowance{4, 1, 2, 2, 3, 2, 2};

struct SectionLimits {
    int min;
    int max;
};
// The widest the description section may become: the description column takes the width of a
// widened window, so it goes well past the value columns' limit, but stays bounded for stored layouts.
inline constexpr int kWidestDescriptionSection = 1600;

// The width limits of the eight header sections; section 7 stands after the last column.
inline constexpr std::array<SectionLimits, kHeaderSections> kSectionLimits{
    {{20, 200}, {5, 30}, {20, 200}, {5, 30}, {20, 200}, {19, 19}, {20, kWidestDescriptionSection}, {19, 19}}};
