// SPDX-License-Identifier: GPL-3.0-or-later
// The GDAL module: ModuloGis over the writers of this folder.
#include "gis/GradeGeoTiff.h"
#include "gis/IsolinhasOgr.h"
#include "gis/ModuloGis.h"
#include "gis/SaidaFolhas.h"
#include "gis/SaidaPoligonal.h"
#include "gis/SaidasLote.h"

namespace pexal {

namespace {

// Puts the GDAL writers behind the ModuloGis interface, so a caller needs only that interface and
// the exported function at the end. The methods keep no state of their own: they pass their
// arguments on to a writer or, for sheets, hand back a new writer that the caller owns.
class ModuloGisGdal final : public ModuloGis {
public:
    std::unique_ptr<GravadorGrade> CriaGeoTiff(const std::string& nome,
                                               const DescricaoGrade& grade) override {
        // The qualifier picks the namespace's function. Unqualified, the name would find this
        // method first and call itself without end.
        return pexal::CriaGeoTiff(nome, grade);
    }

    bool GravaIsolinhas(const std::string& nome, DatumGeodesico datum,
                        const std::vector<Isolinha>& linhas) override {
        return pexal::GravaIsolinhas(nome, datum, linhas);
    }

    std::unique_ptr<GravadorFolhas> CriaFolhas(const std::string& nome, FormatoSaidaLote formato,
                                               DatumGeodesico datum) override {
        return std::make_unique<SaidaFolhas>(nome, formato, datum);
    }

    void ProcessaLote(FormatoSaidaLote formato, FonteEntrada& entrada,
                      const std::string* nomeEntrada, const CorridaLote& corrida) override {
        ProcessaNoFormato(formato, entrada, nullptr, nomeEntrada, corrida);
    }

    void GravaPoligonal(const std::string& nome, FormatoSaidaLote formato,
                        const ResultadoPoligonal& resultado) override {
        pexal::GravaPoligonal(nome, formato, resultado);
    }
};

} // namespace

} // namespace pexal

// C linkage keeps the symbol's name unmangled, and the visibility attribute exports it even in a
// build that hides symbols. The object is made on the first call and shared by later ones, so the
// caller must not delete it.
extern "C" __attribute__((visibility("default"))) pexal::ModuloGis* pexal_modulo_gis_1() {
    static pexal::ModuloGisGdal modulo;
    return &modulo;
}
