#pragma once
// Two doubles worked on side by side: the syntheses of one point at two years
// share every step but the coefficients. Each lane rounds exactly as the same
// scalar expression would, so a lane's result equals the one-year result.

namespace pexal {

#if defined(__GNUC__) || defined(__clang__)
using ParDeReais = double __attribute__((vector_size(16)));
#else
struct ParDeReais {
    double v[2];
    double operator[](int i) const { return v[i]; }
    friend ParDeReais operator+(double a, ParDeReais b) { return {a + b.v[0], a + b.v[1]}; }
    friend ParDeReais operator+(ParDeReais a, ParDeReais b) { return {a.v[0] + b.v[0], a.v[1] + b.v[1]}; }
    friend ParDeReais operator-(ParDeReais a, ParDeReais b) { return {a.v[0] - b.v[0], a.v[1] - b.v[1]}; }
    friend ParDeReais operator*(ParDeReais a, ParDeReais b) { return {a.v[0] * b.v[0], a.v[1] * b.v[1]}; }
    friend ParDeReais operator*(double a, ParDeReais b) { return {a * b.v[0], a * b.v[1]}; }
    friend ParDeReais operator*(ParDeReais a, double b) { return {a.v[0] * b, a.v[1] * b}; }
};
#endif

} // namespace pexal
