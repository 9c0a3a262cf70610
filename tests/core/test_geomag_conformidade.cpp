// SPDX-License-Identifier: GPL-3.0-or-later
// The publishers' own test values for WMM2025 and WMMHR-2025 (100 points
// each, tests/core/dados/*_TEST_VALUES.txt): every element and rate of every
// row. Heights in the files are km above the WGS-84 ellipsoid.

#include "geomag/ModeloGeomagnetico.h"
#include "geomag/ModelosEmbutidos.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

using namespace pexal;
namespace fs = std::filesystem;

namespace {

// Runs the geomagnetic models against the published tables, one parameterised case for each file.
// LeValores turns the text into rows, and the test loads the model for the year of the row,
// computes the field at its point and compares the seven elements and their seven yearly rates.
// The semi-axes are those of WGS-84, to which the heights in the tables refer.
constexpr double WgsA = 6378137, WgsB = 6356752.314245; // metres

// The fields stand in the order of the columns in the files, and the reading below depends on that
// order.
struct Linha {
    double ano, alturaKm, latitude, longitude;
    double d, i, h, x, y, z, f;                     // degrees, nT
    double taxaD, taxaI, taxaH, taxaX, taxaY, taxaZ, taxaF; // per year
};

std::vector<Linha> LeValores(const char* arquivo) {
    // A file that cannot be opened raises no error here: it gives an empty list, which the row
    // count in the test then rejects.
    std::ifstream entrada(fs::path(PEXAL_SOURCE_DIR) / "tests/core/dados" / arquivo);
    std::vector<Linha> linhas;
    std::string texto;
    while (std::getline(entrada, texto)) {
        if (texto.empty() || texto[0] == '#')
            continue;
        std::istringstream campos(texto);
        Linha l{};
        campos >> l.ano >> l.alturaKm >> l.latitude >> l.longitude >> l.d >> l.i >> l.h >> l.x >>
            l.y >> l.z >> l.f >> l.taxaD >> l.taxaI >> l.taxaH >> l.taxaX >> l.taxaY >> l.taxaZ >>
            l.taxaF;
        // Reading the last number may reach the end of the text, but that alone does not set
        // fail(); a short or malformed row does. Such a row is reported and left out.
        if (campos.fail())
            ADD_FAILURE() << arquivo << ": line not read: " << texto;
        else
            linhas.push_back(l);
    }
    return linhas;
}

struct Caso {
    const char* arquivo;
    // Holding a function instead of a model means the model is fetched when the test runs, not
    // when the cases are registered.
    const ModeloCampo& (*modelo)();
};

class ValoresDeTeste : public testing::TestWithParam<Caso> {};

TEST_P(ValoresDeTeste, EveryElementAndRateOfEveryRow) {
    const auto linhas = LeValores(GetParam().arquivo);
    // Without a fixed count a missing or truncated file would pass, as the loop would have little
    // or nothing to check.
    ASSERT_EQ(linhas.size(), 100u);
    ModeloGeomagnetico modelo;
    for (const Linha& l : linhas) {
        SCOPED_TRACE(testing::Message() << l.ano << " " << l.alturaKm << " km " << l.latitude
                                        << " " << l.longitude);
        // The model is loaded again for each row because the year changes between rows, and the
        // same year is then given to the calculation.
        modelo.Carrega(GetParam().modelo(), l.ano, WgsA, WgsB);
        // The tables give kilometres and CalculaCampo takes metres.
        const CampoDoPonto c = modelo.CalculaCampo(l.alturaKm * 1000, l.latitude, l.longitude, l.ano);
        constexpr double nT = 0.001, graus = 0.005;
        EXPECT_NEAR(c.Valor.X, l.x, nT);
        EXPECT_NEAR(c.Valor.Y, l.y, nT);
        EXPECT_NEAR(c.Valor.Z, l.z, nT);
        EXPECT_NEAR(c.Valor.H, l.h, nT);
        EXPECT_NEAR(c.Valor.F, l.f, nT);
        EXPECT_NEAR(c.Valor.D, l.d, graus);
        EXPECT_NEAR(c.Valor.I, l.i, graus);
        EXPECT_NEAR(c.Taxa.X, l.taxaX, nT);
        EXPECT_NEAR(c.Taxa.Y, l.taxaY, nT);
        EXPECT_NEAR(c.Taxa.Z, l.taxaZ, nT);
        EXPECT_NEAR(c.Taxa.H, l.taxaH, nT);
        EXPECT_NEAR(c.Taxa.F, l.taxaF, nT);
        // Printed with six decimals: their rounding is the tolerance.
        EXPECT_NEAR(c.Taxa.D, l.taxaD, 0.5e-6 + 1e-9);
        EXPECT_NEAR(c.Taxa.I, l.taxaI, 0.5e-6 + 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(Publicados, ValoresDeTeste,
                         testing::Values(Caso{"WMM2025_TEST_VALUES.txt", ModeloWmm2025},
                                         Caso{"WMMHR2025_TEST_VALUES.txt", ModeloWmmhr2025}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so the file name with its dot cannot serve. The first nine
                             // characters are enough to tell the files apart.
                             return std::string(info.param.arquivo).substr(0, 9) == "WMMHR2025"
                                        ? std::string("Wmmhr2025")
                                        : std::string("Wmm2025");
                         });

} // namespace
