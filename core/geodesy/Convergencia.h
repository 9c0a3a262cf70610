// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Meridian convergence: the angle from true north to grid north, clockwise
// positive, about the UTM six-degree zone that contains the point or about a
// given central meridian.

namespace pexal {

// Latitude and Longitude in decimal degrees (north and east positive), the
// datum's semi-axes in metres; returns the convergence in decimal degrees.
double CalculaConvergencia(double Latitude, double Longitude, double SemiEixoA, double SemiEixoB);

// The same about `MeridianoCentral` (decimal degrees, east positive), for
// the grid in use (UTM, LTM or RTM zone).
double ConvergenciaNoMeridiano(double Latitude, double Longitude, double MeridianoCentral,
                               double SemiEixoA, double SemiEixoB);

// -1 below zero, +1 above zero, 0 otherwise.
double Sinal(double x);

} // namespace pexal
