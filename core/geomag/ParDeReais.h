// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Two doubles worked on side by side: the syntheses of one point at two years
// share every step but the coefficients. Each lane rounds exactly as the same
// scalar expression would, so a lane's result equals the one-year result.
// GCC's and Clang's vector extension where the compiler has it; else (MSVC,
// or PEXAL_SEM_EXTENSOES to build the portable path anywhere) a pair of
// doubles with the same element-wise operations.

namespace pexal {

struct ParDeReaisPortavel {
    double Lado[2];

    constexpr double operator[](int i) const { return Lado[i]; }
    constexpr double& operator[](int i) { return Lado[i]; }

    friend constexpr ParDeReaisPortavel operator+(ParDeReaisPortavel a, ParDeReaisPortavel b) {
        return {a.Lado[0] + b.Lado[0], a.Lado[1] + b.Lado[1]};
    }
    friend constexpr ParDeReaisPortavel operator-(ParDeReaisPortavel a, ParDeReaisPortavel b) {
        return {a.Lado[0] - b.Lado[0], a.Lado[1] - b.Lado[1]};
    }
    friend constexpr ParDeReaisPortavel operator*(ParDeReaisPortavel a, ParDeReaisPortavel b) {
        return {a.Lado[0] * b.Lado[0], a.Lado[1] * b.Lado[1]};
    }
    // A double on either side stands for the pair of it in both lanes.
    friend constexpr ParDeReaisPortavel operator+(double a, ParDeReaisPortavel b) {
        return ParDeReaisPortavel{a, a} + b;
    }
    friend constexpr ParDeReaisPortavel operator+(ParDeReaisPortavel a, double b) {
        return a + ParDeReaisPortavel{b, b};
    }
    friend constexpr ParDeReaisPortavel operator-(double a, ParDeReaisPortavel b) {
        return ParDeReaisPortavel{a, a} - b;
    }
    friend constexpr ParDeReaisPortavel operator-(ParDeReaisPortavel a, double b) {
        return a - ParDeReaisPortavel{b, b};
    }
    friend constexpr ParDeReaisPortavel operator*(double a, ParDeReaisPortavel b) {
        return ParDeReaisPortavel{a, a} * b;
    }
    friend constexpr ParDeReaisPortavel operator*(ParDeReaisPortavel a, double b) {
        return a * ParDeReaisPortavel{b, b};
    }
};

#if (defined(__GNUC__) || defined(__clang__)) && !defined(PEXAL_SEM_EXTENSOES)
using ParDeReais = double __attribute__((vector_size(16)));
#else
using ParDeReais = ParDeReaisPortavel;
#endif

} // namespace pexal
