// SPDX-License-Identifier: GPL-3.0-or-later
#include "geomag/EscolhaModelo.h"

#include "geomag/LeitorModelos.h"
#include "geomag/ModelosEmbutidos.h"
#include "geomag/MontaModelos.h"

#include "text/Codificacao.h"

#include <algorithm>
#include <cmath>
#include <system_error>

namespace pexal {

namespace {

// Changes only A to Z; the UTF-8 bytes of accented letters pass through, whatever the locale.
std::string Minusculas(std::string_view texto) {
    std::string resultado(texto);
    for (char& c : resultado)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return resultado;
}

bool ArquivoDeModelo(const std::filesystem::path& caminho) {
    const std::string extensao = Minusculas(caminho.extension().string());
    return extensao == ".cof" || extensao == ".txt";
}

// WMM error model: declination uncertainty, degrees.
constexpr double IncertezaFixaWmm = 0.26; // degrees
// Divided by the horizontal intensity in IncertezaDeclinacao, hence the unit.
constexpr double IncertezaHWmm = 5417;    // degrees x nT
constexpr double IncertezaFixaWmmhr = 0.25; // degrees, WMMHR-2025
constexpr double IncertezaHWmmhr = 5205;    // degrees x nT

} // namespace

// The order of the result matters: CarregaCatalogo keeps it, and among files of the same name, or
// of the same start year in the automatic choice, the earlier one wins.
std::vector<std::filesystem::path> PastasDeModelos(const AmbienteModelos& ambiente) {
    std::vector<std::filesystem::path> pastas;
    std::string_view lista = ambiente.PexalModelos;
    while (!lista.empty()) {
        const std::size_t fim = lista.find(SeparadorPastas);
        const std::string_view pasta = lista.substr(0, fim);
        // Skips the empty entries that doubled or leading separators leave.
        if (!pasta.empty())
            pastas.push_back(CaminhoDeUtf8(std::string(pasta)));
        // Must come before remove_prefix: npos + 1 wraps to 0, so the last entry would be read for
        // ever.
        if (fim == std::string_view::npos)
            break;
        lista.remove_prefix(fim + 1);
    }
#ifdef _WIN32
    if (!ambiente.AppData.empty())
        pastas.push_back(CaminhoDeUtf8(ambiente.AppData) / "PEXAL" / "modelos");
#else
    // HOME is only the fallback, used when XDG_DATA_HOME is empty.
    if (!ambiente.XdgDataHome.empty())
        pastas.push_back(CaminhoDeUtf8(ambiente.XdgDataHome) / "pexal" / "modelos");
    else if (!ambiente.Home.empty())
        pastas.push_back(CaminhoDeUtf8(ambiente.Home) / ".local" / "share" / "pexal" /
                         "modelos");
#endif
    if (!ambiente.PastaInstalada.empty())
        pastas.push_back(ambiente.PastaInstalada);
    return pastas;
}

CatalogoModelos CarregaCatalogo(const std::vector<std::filesystem::path>& pastas) {
    CatalogoModelos catalogo;
    for (const auto& pasta : pastas) {
        // With an error code, a folder that does not exist ends the loop instead of throwing, and
        // adds nothing.
        std::error_code erro;
        std::vector<std::filesystem::path> arquivos;
        for (std::filesystem::directory_iterator item(pasta, erro), fim; !erro && item != fim;
             item.increment(erro))
            if (item->is_regular_file(erro) && ArquivoDeModelo(item->path()))
                arquivos.push_back(item->path());
        // Directory iteration has no fixed order; sorting makes the catalogue, and so the choice
        // between equals, repeatable.
        std::sort(arquivos.begin(), arquivos.end());
        for (const auto& arquivo : arquivos) {
            // A file that cannot be read as a model becomes a message in Erros and the rest still
            // load. Other exceptions pass through.
            try {
                catalogo.Arquivos.push_back(LeArquivoModelo(arquivo));
            } catch (const ErroModelo& e) {
                catalogo.Erros.push_back(Utf8DoCaminho(arquivo) + ": " + e.what());
            }
        }
    }
    return catalogo;
}

std::vector<const ModeloCampo*> ModelosDisponiveis(const CatalogoModelos& catalogo) {
    // Modelo() is called on every item, so all the embedded models are fetched here, while
    // ListaDeModelos alone fetches none. Pointers to file models lead into the catalogue, which
    // must outlive them.
    std::vector<const ModeloCampo*> modelos;
    for (const ModeloDaLista& item : ListaDeModelos(catalogo))
        modelos.push_back(&item.Modelo());
    return modelos;
}

// Keeps the function that gives the model, not the model, so listing names and dates does not call
// it.
ModeloDaLista::ModeloDaLista(const FichaEmbutida& ficha)
    : Nome(ficha.Nome), Origem(OrigemEmbutido), Inicio(ficha.Inicio), Fim(ficha.Fim),
      Regra(ficha.Regra), embutido_(ficha.Modelo) {}

// Keeps the address only: the model belongs to the caller and must outlive this item.
ModeloDaLista::ModeloDaLista(const ModeloCampo& modelo)
    : Nome(modelo.Nome), Origem(modelo.Origem), Inicio(modelo.Inicio), Fim(modelo.Fim),
      Regra(modelo.Regra), pronto_(&modelo) {}

const ModeloCampo& ModeloDaLista::Modelo() const {
    return pronto_ ? *pronto_ : embutido_();
}

// Embedded models go first, so ResolveModelo prefers them to a file model of the same name.
std::vector<ModeloDaLista> ListaDeModelos(const CatalogoModelos& catalogo) {
    std::vector<ModeloDaLista> lista;
    for (const FichaEmbutida& ficha : FichasEmbutidas())
        lista.emplace_back(ficha);
    for (const ModeloCampo& modelo : catalogo.Arquivos)
        lista.emplace_back(modelo);
    return lista;
}

const ModeloCampo& ModeloAutomatico(const CatalogoModelos& catalogo, double ano) {
    // Each range leaves out its end: 2015.0 already goes to IGRF-14 and 2025.0 to WMM2025.
    if (ano >= 2005 && ano < 2015)
        return ModeloIgrf10Wmm2010();
    if (ano < 2005 || (ano >= 2015 && ano < 2025))
        return ModeloIgrf14();
    if (ano >= 2025 && ano < 2030)
        return ModeloWmm2025();
    // From 2030 on, the file models that cover the year compete and the latest Inicio wins; the
    // strict comparison keeps the first of equals. If none covers it, WMM2025 is used beyond its
    // range.
    const ModeloCampo* escolhido = nullptr;
    for (const ModeloCampo& modelo : catalogo.Arquivos)
        if (ano >= modelo.Inicio && ano <= modelo.Fim &&
            (!escolhido || modelo.Inicio > escolhido->Inicio))
            escolhido = &modelo;
    return escolhido ? *escolhido : ModeloWmm2025();
}

const ModeloCampo& ResolveModelo(CatalogoModelos& catalogo, std::string_view escolha, double ano) {
    const std::string nome = Minusculas(escolha);
    if (nome.empty() || nome == NomeAutomatico || nome == "automático")
        return ModeloAutomatico(catalogo, ano);
    // Names are tried before paths, so a file in the current folder cannot hide a listed model.
    for (const ModeloDaLista& item : ListaDeModelos(catalogo))
        if (Minusculas(item.Nome) == nome)
            return item.Modelo();
    const std::filesystem::path caminho = CaminhoDeUtf8(std::string(escolha));
    std::error_code erro;
    if (std::filesystem::is_regular_file(caminho, erro)) {
        // The catalogue takes ownership of the model, which is why it is not const here and why
        // the result can be a reference. An ErroModelo from the reader goes to the caller.
        catalogo.Arquivos.push_back(LeArquivoModelo(caminho));
        return catalogo.Arquivos.back();
    }
    std::string nomes;
    for (const ModeloDaLista& item : ListaDeModelos(catalogo))
        nomes += ", " + item.Nome;
    throw ErroModelo("Modelo desconhecido: '" + std::string(escolha) +
                     "'. Use automatico" + nomes + " ou o caminho de um arquivo de modelo.");
}

std::optional<double> IncertezaDeclinacao(const ModeloCampo& modelo, double intensidadeHorizontal) {
    // Checked before the name, so a file model that carries an embedded model's name gets no
    // uncertainty.
    if (modelo.Origem != OrigemEmbutido)
        return std::nullopt;
    // The publishers' error model: a fixed part and one that grows as H falls.
    const auto incerteza = [&](double fixaGraus, double fatorHnT) {
        // For WMM2025 at H = 20000 nT this is 5417 / 20000 = 0.27, and with the fixed 0.26 the
        // root gives about 0.38 degrees.
        const double termoH = fatorHnT / intensidadeHorizontal;
        return std::sqrt(fixaGraus * fixaGraus + termoH * termoH);
    };
    if (modelo.Nome == NomeWmm2025)
        return incerteza(IncertezaFixaWmm, IncertezaHWmm);
    if (modelo.Nome == NomeWmmhr2025)
        return incerteza(IncertezaFixaWmmhr, IncertezaHWmmhr);
    return std::nullopt;
}

} // namespace pexal
