// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheets/CsvFolhas.h"

#include <charconv>

namespace pexal {

namespace {

constexpr int CasasGraus = 10; // 1e-10 degree: about 0.01 mm

void AcrescentaGraus(std::string& destino, double graus) {
    if (graus == 0)
        graus = 0; // no "-0,0000000000"
    // A degree value up to 180 takes at most 15 characters: sign, three digits, point and ten
    // decimals. to_chars ignores the locale and writes '.', so the loop below swaps it: -22.5
    // becomes "-22,5000000000".
    char texto[64];
    const auto fim = std::to_chars(texto, texto + sizeof texto, graus, std::chars_format::fixed,
                                   CasasGraus).ptr;
    for (char* c = texto; c != fim; ++c)
        destino += *c == '.' ? ',' : *c;
}

} // namespace

std::string CabecalhoCsvFolhas() {
    return "\xEF\xBB\xBFnome;escala;sul;oeste;norte;leste\r\n";
}

void AcrescentaCsvFolha(std::string& destino, const FolhaArticulada& folha) {
    destino += folha.Nome;
    destino += ';';
    destino += std::to_string(DenominadorDaEscala(folha.Cantos.Escala));
    // South, west, north, east is the column order of CabecalhoCsvFolhas; change both together or
    // the values land under the wrong headings.
    for (double graus : {folha.Cantos.LatitudeSul, folha.Cantos.LongitudeOeste,
                         folha.Cantos.LatitudeNorte, folha.Cantos.LongitudeLeste}) {
        destino += ';';
        AcrescentaGraus(destino, graus);
    }
    destino += "\r\n";
}

} // namespace pexal
