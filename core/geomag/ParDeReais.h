// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Two doubles worked on side by side: the syntheses of one point at two years
// share every step but the coefficients. Each lane rounds exactly as the same
// scalar expression would, so a lane's result equals the one-year result.
// GCC's and Clang's vector extension (the compilers this program is built with).

namespace pexal {

using ParDeReais = double __attribute__((vector_size(16)));

} // namespace pexal
