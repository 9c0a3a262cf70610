// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Point files from spreadsheets and GIS programs: a first line naming the
// columns (case, accents and blanks ignored: latitude/lat/y, longitude/lon/
// long/x, altitude/alt/h, or norte/n and este/e for plane input), fields
// separated by ";", "," or tab (the first of them found in the header),
// fields quoted with '"' when they hold the separator. Numbers with a decimal
// comma or point; angles in decimal degrees, or as text "-29°35'44,28".
// The other columns are carried to the outputs under their header names.

#include "text/FormatoRegional.h"

#include <string>
#include <string_view>
#include <vector>

namespace pexal {

// The coordinates of a line: latitude and longitude (decimal degrees) or
// northing and easting (metres), and the altitude (metres, 0 when absent or empty).
struct CoordenadasCsv {
    double Primeira = 0, Segunda = 0, Altitude = 0;
};

class LeitorCsv {
public:
    // Reads the header (UTF-8). Throws ErroCampo when a needed column is missing.
    // Angle texts and messages follow `formato`.
    LeitorCsv(std::string_view cabecalho, bool plano, const FormatoRegional& formato);

    char Separador() const { return Sep; }
    const std::vector<std::string>& NomesExtras() const { return Extras; }

    // Splits a line and reads its coordinates: throws ErroCampo naming the
    // column (header name and 1-based number), or "campos" for a row with more
    // filled fields than the header has columns. `extras` receives the other
    // columns, unquoted; views into `linha` or `guarda`.
    CoordenadasCsv Le(std::string_view linha, std::vector<std::string_view>& extras,
                      std::vector<std::string>& guarda);

private:
    double Numero(std::size_t coluna, bool angulo, double limite) const;
    // Refuses a row with more filled fields than the header's columns.
    void ConfereColunas() const;

    char Sep = ';';
    bool Plano = false;
    FormatoRegional Formato;
    std::vector<std::string> Nomes; // as the header writes them
    std::size_t ColunaPrimeira = 0, ColunaSegunda = 0;
    std::ptrdiff_t ColunaAltitude = -1;
    std::vector<std::size_t> ColunasExtras;
    std::vector<std::string> Extras;
    std::vector<std::string_view> Campos; // of the current line
};

// A header name as compared: lower case, no accents, no blanks or quotes.
std::string NomeNormalizado(std::string_view nome);

} // namespace pexal
