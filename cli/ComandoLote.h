// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// pexal-cli lote: a file of points, as "Calcular" on the "Arquivo" page.

#include "cli/CodigosSaida.h"
#include "cli/OpcoesComuns.h"

#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace pexal {

struct OpcoesLote {
    OpcoesComuns Comuns;
    std::string Entrada;              // "-" is stdin
    std::optional<std::string> Saida; // "-" is stdout; none: the "-Saida" name
    std::string Formato = "gms";      // "gms", "compacto" or "csv"
    bool SemCabecalho = false;
    bool Utf8 = false;
    bool Eco = false;
    bool Continuar = false; // a refused line is reported and skipped
    bool Forcar = false;    // a read-only SAIDA is replaced too
    bool Progresso = false; // "progresso: N%" lines on stderr
    unsigned Nucleos = 0;   // threads of the batch; 0: one per core
    // texto, csv, gpkg, geojson, kml or shp; empty: by SAIDA's extension, else texto
    std::string SaidaFormato;
};

CLI::App* RegistraLote(CLI::App& app, OpcoesLote& opcoes);

CodigoSaida ExecutaLote(const OpcoesLote& opcoes);

} // namespace pexal
