// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing module: ModuloDesenho over the painters of this folder.
#include "desenho/AplicacaoGrafica.h"
#include "desenho/DesenhoDiagrama.h"
#include "desenho/DesenhoMapa.h"
#include "desenho/ModuloDesenho.h"

namespace pexal {

namespace {

// Adapts the module's Qt-free interface to the painters: each call obtains the Gui application,
// turns the strings into QString and hands the drawing to an exporter.
class ModuloDesenhoQt final : public ModuloDesenho {
public:
    void GravaDiagrama(const Diagrama& diagrama, const std::string& arquivo) override {
        // Held in a local so that it lives until the export below has returned.
        const auto aplicacao = AplicacaoGrafica();
        ExportaDiagrama(diagrama, QString::fromStdString(arquivo));
    }

    void GravaMapa(const MapaIsogonas& mapa, const std::string& arquivo) override {
        const auto aplicacao = AplicacaoGrafica();
        DadosMapa dados;
        dados.Area = mapa.Area;
        dados.Isogonas = mapa.Isogonas;
        dados.Paises = ContornosAmericaDoSul();
        dados.SeparadorDecimal = QString::fromStdString(mapa.SeparadorDecimal);
        DefineTitulos(dados, mapa.Data, mapa.Modelo, mapa.Datum, mapa.Intervalo);
        ExportaMapa(dados, QString::fromStdString(arquivo));
    }
};

} // namespace

} // namespace pexal

// The unmangled name must stay equal to FabricaModuloDesenho. The static object belongs to the
// module, so a caller never deletes it.
extern "C" __attribute__((visibility("default"))) pexal::ModuloDesenho* pexal_modulo_desenho_1() {
    static pexal::ModuloDesenhoQt modulo;
    return &modulo;
}
