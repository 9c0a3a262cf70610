// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which geomagnetic model gives a result: the built-in ones, the model files
// found in the model folders, the automatic choice by date, a choice by name
// or path, and the published uncertainty of WMM2025.

#include "geomag/ModeloCampo.h"

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pexal {

inline constexpr std::string_view NomeAutomatico = "automatico";

// The model files read from the folders, and those left out with why
// ("WMM2030.COF, linha 17: ...").
struct CatalogoModelos {
    std::deque<ModeloCampo> Arquivos; // deque: references stay valid as files are added
    std::vector<std::string> Erros;
};

// What the model folders come from; empty texts are unset.
struct AmbienteModelos {
    std::string PexalModelos;   // PEXAL_MODELOS: folders separated by SeparadorPastas
    std::string XdgDataHome;    // XDG_DATA_HOME
    std::string Home;           // HOME
    std::string AppData;        // APPDATA (Windows)
    std::filesystem::path PastaInstalada; // share/pexal/modelos under the install prefix
};

#ifdef _WIN32
inline constexpr char SeparadorPastas = ';';
#else
inline constexpr char SeparadorPastas = ':';
#endif

// The folders searched, in order: PEXAL_MODELOS, the user's data folder, the
// installed folder.
std::vector<std::filesystem::path> PastasDeModelos(const AmbienteModelos& ambiente);

// Every model file (.cof or .txt, any case) of the folders that exist, in
// name order within a folder. A file that cannot be read goes to Erros.
CatalogoModelos CarregaCatalogo(const std::vector<std::filesystem::path>& pastas);

// The built-in models, then the catalogue's.
std::vector<const ModeloCampo*> ModelosDisponiveis(const CatalogoModelos& catalogo);

struct FichaEmbutida;

// One model of a list, as ModelosDisponiveis orders them: what the list shows
// of it, and the model itself, a built-in one built on first use.
class ModeloDaLista {
public:
    explicit ModeloDaLista(const FichaEmbutida& ficha);
    // A model already built (a model file); it must outlive the item.
    ModeloDaLista(const ModeloCampo& modelo);

    std::string Nome;
    std::string Origem; // as ModeloCampo::Origem
    double Inicio = 0;  // decimal years
    double Fim = 0;
    RegraValidade Regra = RegraValidade::Periodo;

    const ModeloCampo& Modelo() const;

private:
    const ModeloCampo& (*embutido_)() = nullptr;
    const ModeloCampo* pronto_ = nullptr;
};

// ModelosDisponiveis without building the built-in models.
std::vector<ModeloDaLista> ListaDeModelos(const CatalogoModelos& catalogo);

// The automatic choice for a decimal year: igrf10-wmm2010 from 2005 to 2015,
// igrf14 before 2005 and from 2015 to 2025, wmm2025 from 2025 to 2030; from
// 2030 the model file with the latest start whose span covers the year, else
// wmm2025 (which then warns).
const ModeloCampo& ModeloAutomatico(const CatalogoModelos& catalogo, double ano);

// The model that `escolha` names for the year: "automatico", a model's name
// (case ignored) or the path of a model file (read into the catalogue).
// Throws ErroModelo for anything else.
const ModeloCampo& ResolveModelo(CatalogoModelos& catalogo, std::string_view escolha, double ano);

// The estimated uncertainty of the declination, degrees, where the model
// publishes an error model (WMM2025: sqrt(0.26^2 + (5417 / H)^2), WMMHR-2025:
// sqrt(0.25^2 + (5205 / H)^2), H in nT).
std::optional<double> IncertezaDeclinacao(const ModeloCampo& modelo, double intensidadeHorizontal);

} // namespace pexal
