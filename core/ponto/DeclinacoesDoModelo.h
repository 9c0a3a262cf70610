// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Declinations of a traverse from the model chosen as for a point: the model
// for each date is resolved in the catalogue ("automatico", a name or a path)
// and loaded on the datum's ellipsoid; points are at the altitude of the area.

#include "geodesy/Datums.h"
#include "geomag/EscolhaModelo.h"
#include "geomag/ModeloGeomagnetico.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pexal {

class DeclinacoesDoModelo {
public:
    DeclinacoesDoModelo(CatalogoModelos& catalogo, std::string escolha, DatumGeodesico datum,
                        double altitude);

    // D, decimal degrees, east positive, at a point (decimal degrees) and a
    // decimal year. Throws ErroModelo for a choice that names no model.
    double operator()(double latitude, double longitude, double ano);

    // The model used for each year asked, and the validity warnings of the
    // years outside their model's span.
    struct ModeloUsado {
        double Ano; // decimal year
        std::string Nome;
    };
    const std::vector<ModeloUsado>& ModelosUsados() const { return Usados; }
    const std::vector<std::string>& Avisos() const { return AvisosDados; }
    // The report's notes: "Modelo geomagnético para o ano 1958,3589: igrf14."
    std::vector<std::string> NotasDosModelos() const;

private:
    CatalogoModelos& Catalogo;
    std::string Escolha;
    const Datum& DatumDoCalculo;
    double Altitude; // metres
    // A loaded model per decimal year: a traverse asks for two.
    std::map<double, std::unique_ptr<ModeloGeomagnetico>> Carregados;
    std::vector<ModeloUsado> Usados;
    std::vector<std::string> AvisosDados;
};

} // namespace pexal
