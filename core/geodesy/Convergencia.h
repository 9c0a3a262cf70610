#pragma once
// Meridian convergence in the UTM six-degree zone that contains the point.

namespace pexal {

// Latitude and Longitude in decimal degrees (north and east positive), the
// datum's semi-axes in metres; returns the convergence in decimal degrees.
double CalculaConvergencia(double Latitude, double Longitude, double SemiEixoA, double SemiEixoB);

// -1 below zero, +1 above zero, 0 otherwise.
double Sinal(double x);

} // namespace pexal
