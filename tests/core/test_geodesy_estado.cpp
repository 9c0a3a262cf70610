// SPDX-License-Identifier: GPL-3.0-or-later
#include "geodesy/Datums.h"
#include "gui/estado/EstadoCalculo.h"
#include "geodesy/SistemasPlanos.h"
#include "text/Erros.h"

#include <chrono>
#include <gtest/gtest.h>
#include <ostream>

namespace pexal {

// Readable failure messages for whole-state comparisons; static, so other files may have theirs.
static void PrintTo(const EstadoCalculo& e, std::ostream* os) {
    // Seventeen significant digits tell any two different doubles apart, so a mismatch in the last
    // bit shows up in the message.
    os->precision(17);
    *os << "{A " << e.SemiEixoA << " B " << e.SemiEixoB << " k0 " << e.FatorEscala << " FN "
        << e.FalsoNorte << " FE " << e.FalsoEste << " largura " << e.LarguraFuso << " desloc "
        << e.DeslocFuso << " data " << static_cast<int>(e.DataCalculo.year()) << '-'
        << static_cast<unsigned>(e.DataCalculo.month()) << '-'
        << static_cast<unsigned>(e.DataCalculo.day()) << " lat " << e.Latitude << " lon "
        << e.Longitude << " E " << e.Este << " N " << e.Norte << " MC " << e.MeridianoCentral
        << " conv " << e.Convergencia << " alt " << e.Altitude << '}';
}

namespace {

using namespace std::chrono;

// A fixed date keeps the expected states independent of the day on which the tests run.
constexpr year_month_day Hoje = 2010y / March / 17d;

constexpr auto Geodesicas = TipoCoordenada::Geodesica, Utm = TipoCoordenada::Utm,
               Ltm = TipoCoordenada::Ltm, Rtm = TipoCoordenada::Rtm;

// Turns the enumeration into a number that the failure traces can print.
int Numero(TipoCoordenada tipo) {
    return static_cast<int>(tipo);
}

// Fills the five values that belong to a plane system, in the order scale factor, false northing,
// false easting, zone width, zone offset. The central meridian is left out because it also depends
// on the text of the box, so callers set it separately.
void ComSistema(EstadoCalculo& e, double k0, double fn, double fe, double largura, double desloc) {
    e.FatorEscala = k0;
    e.FalsoNorte = fn;
    e.FalsoEste = fe;
    e.LarguraFuso = largura;
    e.DeslocFuso = desloc;
}

TEST(EstadoCalculo, DefaultsAfterCreation) {
    // Fields not assigned below keep the values of a default-constructed state, so the whole-state
    // comparison also requires EstadoInicial to leave them at those defaults.
    EstadoCalculo esperado;
    esperado.SemiEixoA = 6378160.0;
    esperado.SemiEixoB = 6356774.7192;
    ComSistema(esperado, 0.9996, 10000000, 500000, 6, 3);
    esperado.DataCalculo = Hoje;
    esperado.MeridianoCentral = -51.0;
    EXPECT_EQ(EstadoInicial(Hoje), esperado);
}

TEST(EstadoCalculo, DatumSetsOnlyTheSemiAxes) {
    struct Caso {
        DatumGeodesico datum;
        double a, b;
    };
    const Caso casos[] = {
        {DatumGeodesico::Sad69, 6378160.0, 6356774.7192},
        {DatumGeodesico::CorregoAlegre, 6378388.0, 6356911.9462},
        {DatumGeodesico::Wgs84, 6378137.0, 6356752.3142},
        {DatumGeodesico::Sirgas2000, 6378137.0, 6356752.314},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(DadosDoDatum(c.datum).Nome);
        // Start from another datum and a non-default plane set and meridian.
        EstadoCalculo estado = EstadoInicial(Hoje);
        // The CorregoAlegre row selects the same datum twice, which covers a repeated selection.
        SelecionaDatum(estado, DatumGeodesico::CorregoAlegre);
        SelecionaTipoCoordenada(estado, Ltm, "-48");
        // The expected state is copied after the set-up and changed in the datum and the two
        // semi-axes alone. If SelecionaDatum touched the LTM parameters or the meridian, the
        // comparison would fail.
        EstadoCalculo esperado = estado;
        esperado.Datum = c.datum;
        esperado.SemiEixoA = c.a;
        esperado.SemiEixoB = c.b;
        SelecionaDatum(estado, c.datum);
        EXPECT_EQ(estado, esperado);
    }
}

TEST(EstadoCalculo, PlaneSystemSetsItsParametersAndTheZoneOfTheBox) {
    struct Caso {
        TipoCoordenada tipo;
        double k0, fn, fe, largura, desloc, meridiano;
    };
    // Box at -51 degrees: each system moves the meridian to its own zone.
    const Caso casos[] = {
        {Utm, 0.9996, 10000000, 500000, 6, 3, -51},
        {Ltm, 0.999995, 5000000, 200000, 1, 0.5, -51.5},
        {Rtm, 0.999995, 5000000, 400000, 2, 1, -51},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(Numero(c.tipo));
        EstadoCalculo estado = EstadoInicial(Hoje);
        SelecionaDatum(estado, DatumGeodesico::Wgs84);
        // 10 is not the expected meridian of any row, so a selection that failed to replace the
        // old meridian would be noticed.
        estado.MeridianoCentral = 10;
        EstadoCalculo esperado = estado;
        ComSistema(esperado, c.k0, c.fn, c.fe, c.largura, c.desloc);
        esperado.MeridianoCentral = c.meridiano;
        // The same text gives different meridians: -51 is the middle of a 6 degree UTM zone and of
        // a 2 degree RTM zone, but an edge of the 1 degree LTM zones, where the zone to the west
        // is taken, hence -51.5.
        SelecionaTipoCoordenada(estado, c.tipo, "-51");
        EXPECT_EQ(estado, esperado);
    }
}

TEST(EstadoCalculo, BoxTextIsReadAsPackedSexagesimal) {
    EstadoCalculo estado = EstadoInicial(Hoje);
    // 49 degrees 75 minutes carries to 50 degrees; read as decimal degrees it would stay in -49.5.
    SelecionaTipoCoordenada(estado, Ltm, "-49,7500");
    // 49 degrees 75 minutes is 50.25 degrees, which lies in the LTM zone from -51 to -50 with its
    // middle at -50.5. Selecting a system therefore tolerates minutes above 59, unlike leaving the
    // box.
    EXPECT_EQ(estado.MeridianoCentral, -50.5);
    // The box left with 75 minutes is refused, the meridian stays.
    EXPECT_THROW(LeMeridianoCentral(estado, Ltm, "-49,7500"), ErroCampo);
    // The exception must come before any change to the meridian, so the caller can report the
    // error and carry on with the old state.
    EXPECT_EQ(estado.MeridianoCentral, -50.5);
    LeMeridianoCentral(estado, Ltm, "-48,4500");
    EXPECT_EQ(estado.MeridianoCentral, -48.5);
    // A text without a leading number reads as 0.
    SelecionaTipoCoordenada(estado, Utm, "oeste");
    // Reading as 0 puts the text in the first UTM zone east of Greenwich, whose meridian is 3.
    EXPECT_EQ(estado.MeridianoCentral, 3);
}

TEST(EstadoCalculo, GeodeticKeepsThePlaneSetAndTheMeridian) {
    EstadoCalculo estado = EstadoInicial(Hoje);
    SelecionaTipoCoordenada(estado, Ltm, "-51");
    const EstadoCalculo antes = estado;
    // The text -45 differs from the -51 used before, so equality shows that it is ignored for
    // geodetic coordinates.
    SelecionaTipoCoordenada(estado, Geodesicas, "-45");
    EXPECT_EQ(estado, antes);
}

// Leaving the box recomputes the meridian with the zone width and offset of the system shown. When
// geodetic coordinates are shown there is no plane system to take them from, and those already in
// the state are used.
TEST(EstadoCalculo, LeavingTheMeridianBoxUsesTheSystemShown) {
    struct Caso {
        TipoCoordenada sistemaAnterior; // last plane system selected before the box is left
        TipoCoordenada indiceMostrado;
        const char* texto;
        double largura, desloc, meridiano;
    };
    // The same -48 gives -51 with the UTM zones left in the state and -48.5 with the LTM ones. The
    // text 45,1200 means 45 degrees 12 minutes, or 45.2 degrees, which falls in the RTM zone from
    // 44 to 46 with meridian 45.
    const Caso casos[] = {
        {Utm, Geodesicas, "-48", 6, 3, -51}, // the set of creation
        {Ltm, Geodesicas, "-48", 1, 0.5, -48.5},
        {Utm, Ltm, "-48", 1, 0.5, -48.5},
        {Ltm, Rtm, "45,1200", 2, 1, 45},
        {Rtm, Utm, "-6", 6, 3, -9},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << Numero(c.sistemaAnterior) << " -> " << Numero(c.indiceMostrado));
        EstadoCalculo estado = EstadoInicial(Hoje);
        // The text 0 leaves a meridian of 3, 0.5 or 1, none of which is expected below, so the
        // later call has to replace it.
        SelecionaTipoCoordenada(estado, c.sistemaAnterior, "0");
        // The box takes only the zone width and offset; k0 and false origin stay.
        EstadoCalculo esperado = estado;
        esperado.LarguraFuso = c.largura;
        esperado.DeslocFuso = c.desloc;
        esperado.MeridianoCentral = c.meridiano;
        LeMeridianoCentral(estado, c.indiceMostrado, c.texto);
        EXPECT_EQ(estado, esperado);
    }
}

TEST(EstadoCalculo, McentWorkedValues) {
    struct Caso {
        double x, utm, ltm, rtm;
    };
    // A longitude on a zone edge goes to the zone farther from zero: -48 gives -51 in UTM and 180
    // gives 183, past the usual range. Zero itself counts as positive and gives 3, whereas -0.5
    // gives -3.
    const Caso casos[] = {
        {-50.7, -51, -50.5, -51}, {-51, -51, -51.5, -51}, {-48, -51, -48.5, -49},
        {-49.9, -51, -49.5, -49}, {-6, -9, -6.5, -7},     {-0.5, -3, -0.5, -1},
        {0, 3, 0.5, 1},           {45.2, 45, 45.5, 45},   {180, 183, 180.5, 181},
    };
    EstadoCalculo utm = EstadoInicial(Hoje);
    EstadoCalculo ltm = utm;
    EstadoCalculo rtm = utm;
    // Mcent takes the zone width and offset from the state it is given, so one state is prepared
    // for each system. The text 0 matters only to the stored meridian.
    SelecionaTipoCoordenada(ltm, Ltm, "0");
    SelecionaTipoCoordenada(rtm, Rtm, "0");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.x);
        // Exact comparison is possible because the expected meridians are whole or half degrees,
        // which a double holds without rounding.
        EXPECT_EQ(Mcent(utm, c.x), c.utm);
        EXPECT_EQ(Mcent(ltm, c.x), c.ltm);
        EXPECT_EQ(Mcent(rtm, c.x), c.rtm);
    }
}

TEST(Tabelas, ItemTexts) {
    // The positions in the table are pinned as well as the names, so reordering Datums breaks
    // these checks.
    EXPECT_EQ(Datums[0].Nome, "SAD-69");
    EXPECT_EQ(Datums[1].Nome, "CÓRREGO ALEGRE");
    EXPECT_EQ(Datums[2].Nome, "WGS-84");
    EXPECT_EQ(Datums[3].Nome, "SIRGAS-2000");
    EXPECT_EQ(SistemaDoTipo(Utm)->Nome, "UTM");
    EXPECT_EQ(SistemaDoTipo(Ltm)->Nome, "LTM");
    EXPECT_EQ(SistemaDoTipo(Rtm)->Nome, "RTM");
    // Geodetic coordinates have no plane system, so callers must test the pointer before using it.
    EXPECT_EQ(SistemaDoTipo(Geodesicas), nullptr);
}

} // namespace
} // namespace pexal
