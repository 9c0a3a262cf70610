// SPDX-License-Identifier: GPL-3.0-or-later
#include "ponto/Poligonal.h"

#include "geodesy/Convergencia.h"
#include "geodesy/GeodesicaParaPlano.h"
#include "geodesy/UTransf.h"
#include "geomag/DataParaAno.h"
#include "ponto/CalculaPonto.h"
#include "text/Erros.h"
#include "text/LeituraCampos.h"

#include <cmath>
#include <numbers>

namespace pexal {

namespace {

// Recomputes a traverse on a plane grid and measures how far it fails to close. CalculaPoligonal
// checks the request, settles the zone in a Grade and runs CalculaLeitura once per north to be
// tried. Each reading chains the sides through CalculaLado, the end of one being the start of the
// next, then derives the misclosure, optionally spreads it with Compensa, and takes the areas last
// because they use the adjusted coordinates. Angles travel in decimal degrees and become radians
// just before the trigonometry.
constexpr double GrausParaRadianos = std::numbers::pi / 180;
constexpr double RadianosParaGraus = 180 / std::numbers::pi;
// Passes over a side until its midpoint settles: the midpoint moves by the
// change of D times the side's length, well under a millimetre on the third.
constexpr int PassesDoLado = 4;

// The same position on the grid and on the ellipsoid. Brace initialisers in this file rely on the
// field order, so swapping two of these doubles would still compile and mix the coordinates.
struct PontoGrade {
    double Este, Norte;         // metres
    double Latitude, Longitude; // decimal degrees
};

// The zone a figure is calculated on.
class Grade {
public:
    // The datum's constants and the plane system are looked up once here and kept by reference.
    // SistemaDoTipo's result is dereferenced at once, so the type must be that of a plane system,
    // which ConferePedido checks first.
    Grade(const FormatoRegional& formato, DatumGeodesico datum, TipoCoordenada sistema,
          Hemisferio hemisferio, double meridiano)
        : Formato(formato), DatumGrade(datum), Sistema(sistema), HemisferioGrade(hemisferio),
          Meridiano(meridiano),
          Plano(*SistemaDoTipo(sistema)), Elipsoide(ConstantesDoDatum(datum)),
          Semieixos(DadosDoDatum(datum)) {}

    // Keeps the given plane coordinates untouched and only adds the geodetic pair, so going
    // through the inverse projection brings no rounding into them. Note that PlanoParaGeodesicas
    // takes the northing before the easting.
    PontoGrade DoPlano(double este, double norte) const {
        const Geodesicas g =
            PlanoParaGeodesicas(Formato, DatumGrade, Sistema, HemisferioGrade, Meridiano, norte,
                                este);
        return {este, norte, g.Latitude, g.Longitude};
    }

    // The counterpart of DoPlano, used for a geodetic start: latitude and longitude stay as given
    // and the plane pair is derived with the false origin and scale factor of the system.
    PontoGrade DaGeodesica(double latitude, double longitude) const {
        const PontoPlano p =
            GeodesicaParaPlano(Elipsoide, latitude, longitude, HemisferioGrade == Hemisferio::Sul,
                               Meridiano, Plano.FalsoEste, Plano.FalsoNorte, Plano.FatorEscala);
        return {p.Este, p.Norte, latitude, longitude};
    }

    double Escala(const PontoGrade& p) const {
        return FatorEscalaPontual(Elipsoide, p.Latitude, p.Longitude, Meridiano, Plano.FatorEscala);
    }

    double Convergencia(const PontoGrade& p) const {
        return ConvergenciaNoMeridiano(p.Latitude, p.Longitude, Meridiano, Semieixos.SemiEixoA,
                                       Semieixos.SemiEixoB);
    }

    // sqrt(M N) at a latitude (decimal degrees), metres.
    double RaioMedio(double latitude) const {
        // With w2 = 1 - e² sin²φ, the prime vertical radius is N = a / sqrt(w2) and the meridian
        // radius is M = N (1 - e²) / w2. At the equator w2 is 1, so the result is a sqrt(1 - e²),
        // the semi-minor axis; at a pole M equals N.
        const double s = std::sin(latitude * GrausParaRadianos);
        const double w2 = 1 - Elipsoide.Excentricidade2 * s * s;
        const double N = Elipsoide.SemiEixoMaior / std::sqrt(w2);
        const double M = N * (1 - Elipsoide.Excentricidade2) / w2;
        return std::sqrt(M * N);
    }

    const ConstantesElipsoide& Constantes() const { return Elipsoide; }

private:
    // Held by reference, so the caller's format must outlive the Grade. CalculaPoligonal keeps the
    // Grade as a local, within the life of its own argument.
    const FormatoRegional& Formato;
    DatumGeodesico DatumGrade;
    TipoCoordenada Sistema;
    Hemisferio HemisferioGrade;
    double Meridiano;
    const SistemaPlano& Plano;
    const ConstantesElipsoide& Elipsoide;
    const Datum& Semieixos;
};

// The easting goes first in atan2 so that the angle is counted clockwise from north, not
// anticlockwise from east: (1, 0) gives 90 degrees and (0, -1) gives 180.
double AzimuteDoVetor(double este, double norte) {
    return ReduzAzimute(std::atan2(este, norte) * RadianosParaGraus);
}

// Twice the signed area of a polygon (metres²), counter-clockwise positive.
template <typename Coordenadas>
double DuasVezesArea(std::size_t n, Coordenadas coordenadas) {
    // Shoelace sum over consecutive pairs, the modulo joining the last vertex to the first. The
    // unit square (0,0), (1,0), (1,1), (0,1) adds 0 + 1 + 1 + 0 = 2, twice its area. Callers take
    // the absolute value, since a clockwise figure gives a negative sum.
    double soma = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const auto [x1, y1] = coordenadas(i);
        const auto [x2, y2] = coordenadas((i + 1) % n);
        soma += x1 * y2 - x2 * y1;
    }
    return soma;
}

struct Cartesiano {
    double X, Y, Z; // metres, earth-centred
};

// Converts a geodetic position to earth-centred axes. The factor 1 - e² applies to N alone, not to
// the height: at a pole Z becomes the semi-minor axis plus the height.
Cartesiano Geocentrico(const ConstantesElipsoide& e, double latitude, double longitude,
                       double altura) {
    const double phi = latitude * GrausParaRadianos, lambda = longitude * GrausParaRadianos;
    const double N = RaioNormal(e, phi);
    return {(N + altura) * std::cos(phi) * std::cos(lambda),
            (N + altura) * std::cos(phi) * std::sin(lambda),
            (N * (1 - e.Excentricidade2) + altura) * std::sin(phi)};
}

// Area (m²) of the polygon of geodetic points at height h, projected on the
// plane tangent at their mean latitude and longitude.
double AreaPlanoLocal(const ConstantesElipsoide& e, const std::vector<PontoGrade>& pontos,
                      double altura) {
    // The mean is built by adding each vertex's share, which needs a non-empty list; the minimum
    // of three sides guarantees at least three vertices here.
    double latitude = 0, longitude = 0;
    for (const PontoGrade& p : pontos) {
        latitude += p.Latitude / static_cast<double>(pontos.size());
        longitude += p.Longitude / static_cast<double>(pontos.size());
    }
    const Cartesiano origem = Geocentrico(e, latitude, longitude, altura);
    const double phi = latitude * GrausParaRadianos, lambda = longitude * GrausParaRadianos;
    std::vector<std::pair<double, double>> locais; // east, north, metres
    for (const PontoGrade& p : pontos) {
        const Cartesiano c = Geocentrico(e, p.Latitude, p.Longitude, altura);
        const double dx = c.X - origem.X, dy = c.Y - origem.Y, dz = c.Z - origem.Z;
        // Rotates the offset from the origin into east and north of the tangent plane. The third
        // component, up, is not computed: dropping it is the projection onto that plane.
        locais.emplace_back(-std::sin(lambda) * dx + std::cos(lambda) * dy,
                            -std::sin(phi) * std::cos(lambda) * dx -
                                std::sin(phi) * std::sin(lambda) * dy + std::cos(phi) * dz);
    }
    return std::fabs(DuasVezesArea(locais.size(), [&](std::size_t i) { return locais[i]; })) / 2;
}

// Throws at the first problem found, before anything is calculated. The later steps lean on these
// checks when they divide by the perimeter or read optional fields without testing them.
void ConferePedido(const FormatoRegional& formato, const PedidoPoligonal& pedido) {
    if (pedido.Lados.size() < 3)
        throw ErroCampo("lados", "a poligonal precisa de ao menos 3 lados.");
    for (std::size_t i = 0; i < pedido.Lados.size(); ++i) {
        const LadoPoligonal& lado = pedido.Lados[i];
        // Written as a negated comparison so that NaN is rejected too, because NaN > 0 is false;
        // isfinite then catches infinity. The message counts sides from 1.
        if (!(lado.Distancia > 0) || !std::isfinite(lado.Distancia))
            throw ErroCampo("distância", "o lado " + std::to_string(i + 1) +
                                             " precisa de uma distância maior que zero.");
        ConfereFinito(lado.Azimute, "rumo");
    }
    ConfereAltitude(pedido.Altitude, "altitude");
    // A magnetic reading needs the declination at the date of the bearings, and CalculaLado
    // dereferences it. An unknown north is included because one of its two readings is magnetic.
    if ((pedido.NorteDosRumos == NorteRumos::Magnetico || pedido.NorteDosRumos == NorteRumos::Desconhecido) &&
        !pedido.DataRumos)
        throw ErroCampo("data dos rumos",
                        "rumos magnéticos precisam da data em que foram medidos.");
    if (pedido.Sistema == TipoCoordenada::Geodesica)
        throw ErroCampo("sistema", "a poligonal é calculada num sistema plano (UTM, LTM, RTM).");
    // A geodetic start can supply its own zone from the longitude, while plane coordinates repeat
    // from zone to zone and mean nothing without a central meridian.
    if (pedido.InicioGeodesico) {
        ConfereGraus(formato, pedido.Latitude, 90, "latitude");
        ConfereGraus(formato, pedido.Longitude, 180, "longitude");
    } else if (!pedido.MeridianoCentral) {
        throw ErroCampo("meridiano central",
                        "coordenadas planas precisam do fuso ou do meridiano central.");
    }
}

// `lado` counts from 0 and the start is the first vertex, so side 0 ends at V2. With four unnamed
// sides the ends are V2, V3, V4 and then VerticeInicial. A last side that has its own name keeps
// it.
std::string NomeDoVertice(const PedidoPoligonal& pedido, std::size_t lado) {
    if (lado + 1 == pedido.Lados.size() && pedido.Lados[lado].Vertice.empty())
        return pedido.VerticeInicial; // the last side closes on the start
    if (!pedido.Lados[lado].Vertice.empty())
        return pedido.Lados[lado].Vertice;
    std::string nome = "V";
    nome += std::to_string(lado + 2);
    return nome;
}

// One side from `inicio`, read in `norte`.
struct LadoNaGrade {
    LadoCalculado Lado;
    PontoGrade Fim;
};

// Solves a circular dependency by repetition: the end depends on convergence, declination and
// scale at the midpoint, and the midpoint depends on the end. `norte` comes as an argument, apart
// from the request, because an unknown north is calculated in two ways.
LadoNaGrade CalculaLado(const Grade& grade, const PedidoPoligonal& pedido,
                        const LadoPoligonal& lado, NorteAzimute norte, const PontoGrade& inicio,
                        const FonteDeclinacao& declinacao) {
    const std::optional<double> anoOrigem =
        pedido.DataRumos ? std::optional(AnoDaData(*pedido.DataRumos)) : std::nullopt;
    LadoCalculado c;
    c.Texto = lado.Texto;
    c.AzimuteLido = lado.Azimute;
    c.Distancia = lado.Distancia;
    // With the end set to the start, the first pass takes its midpoint at the start itself; later
    // passes use the end found by the previous one.
    PontoGrade fim = inicio;
    for (int passe = 0; passe < PassesDoLado; ++passe) {
        const PontoGrade meio =
            grade.DoPlano((inicio.Este + fim.Este) / 2, (inicio.Norte + fim.Norte) / 2);
        // Evaluated whenever there is a date, even for true or grid bearings, so that the magnetic
        // azimuth at that date can be reported as well.
        if (anoOrigem) {
            c.DeclinacaoOrigem = declinacao(meio.Latitude, meio.Longitude, *anoOrigem);
        }
        c.Convergencia = grade.Convergencia(meio);
        // Everything is brought to true north first, then to the grid. A magnetic 90° with D =
        // -20° and convergence 0.5° gives 70° true and 69.5° on the grid; a grid bearing gets the
        // convergence added here and taken off again below.
        const double verdadeiro = norte == NorteAzimute::Magnetico
                                      ? lado.Azimute + *c.DeclinacaoOrigem
                                  : norte == NorteAzimute::Quadricula
                                      ? lado.Azimute + c.Convergencia
                                      : lado.Azimute;
        c.AzimuteVerdadeiro = ReduzAzimute(verdadeiro);
        c.AzimuteQuadricula = ReduzAzimute(verdadeiro - c.Convergencia);
        // When skipped, both factors keep their default of 1 and the distance passes to the grid
        // unchanged.
        if (pedido.ReduzDistancias) {
            // Simpson's rule over the side; the start's k on the first pass.
            c.FatorEscala = passe == 0 ? grade.Escala(inicio)
                                       : (grade.Escala(inicio) + 4 * grade.Escala(meio) +
                                          grade.Escala(fim)) / 6;
            const double raio = grade.RaioMedio(meio.Latitude);
            // Brings the distance from height h down to the ellipsoid. With R = 6,370,000 m and h
            // = 1,000 m the factor is about 0.999843, so 1,000 m become about 999.843 m.
            c.FatorElevacao = raio / (raio + pedido.Altitude);
        }
        c.DistanciaQuadricula = lado.Distancia * c.FatorEscala * c.FatorElevacao;
        const double az = c.AzimuteQuadricula * GrausParaRadianos;
        // Each pass starts again from `inicio`, replacing the former end instead of adding to it.
        // Sine gives the easting because the azimuth runs clockwise from north.
        fim = grade.DoPlano(inicio.Este + c.DistanciaQuadricula * std::sin(az),
                            inicio.Norte + c.DistanciaQuadricula * std::cos(az));
    }
    if (c.DeclinacaoOrigem)
        c.AzimuteMagneticoOrigem = ReduzAzimute(c.AzimuteVerdadeiro - *c.DeclinacaoOrigem);
    // Taken again because the loop's midpoint belongs to the end of the pass before. Today's
    // declination does not affect the position, so a single call after the loop is enough.
    const PontoGrade meio =
        grade.DoPlano((inicio.Este + fim.Este) / 2, (inicio.Norte + fim.Norte) / 2);
    c.DeclinacaoAtual = declinacao(meio.Latitude, meio.Longitude, AnoDaData(pedido.DataAtual));
    c.AzimuteMagneticoAtual = ReduzAzimute(c.AzimuteVerdadeiro - c.DeclinacaoAtual);
    return {c, fim};
}

// Needs the finished vertices, sides and misclosure. With a perimeter of 400 m and an easting
// error of 0.40 m, a vertex 100 m along moves by -0.10 m. The start stays fixed, and the last
// vertex is then overwritten with it to remove the rounding left by the proportional shift.
void Compensa(const Grade& grade, LeituraPoligonal& leitura) {
    auto& v = leitura.Vertices;
    const Fechamento& f = leitura.Fecho;
    double percorrido = 0; // metres on the grid up to the vertex
    for (std::size_t i = 1; i < v.size(); ++i) {
        percorrido += leitura.Lados[i - 1].DistanciaQuadricula;
        const double parte = percorrido / f.Perimetro;
        v[i].EsteCompensado = v[i].Este - f.ErroEste * parte;
        v[i].NorteCompensado = v[i].Norte - f.ErroNorte * parte;
        const PontoGrade g = grade.DoPlano(v[i].EsteCompensado, v[i].NorteCompensado);
        v[i].LatitudeCompensada = g.Latitude;
        v[i].LongitudeCompensada = g.Longitude;
    }
    // The last vertex is the start again.
    v.back().EsteCompensado = v.front().Este;
    v.back().NorteCompensado = v.front().Norte;
    v.back().LatitudeCompensada = v.front().Latitude;
    v.back().LongitudeCompensada = v.front().Longitude;
}

LeituraPoligonal CalculaLeitura(const Grade& grade, const PedidoPoligonal& pedido,
                                NorteAzimute norte, const PontoGrade& inicio,
                                const FonteDeclinacao& declinacao) {
    LeituraPoligonal leitura;
    leitura.Norte = norte;
    // The adjusted fields begin as copies of the computed ones, so the areas and the reports can
    // read them whether or not the adjustment runs.
    leitura.Vertices.push_back({pedido.VerticeInicial, inicio.Este, inicio.Norte, inicio.Latitude,
                                inicio.Longitude, inicio.Este, inicio.Norte, inicio.Latitude,
                                inicio.Longitude});
    PontoGrade atual = inicio;
    for (std::size_t i = 0; i < pedido.Lados.size(); ++i) {
        LadoNaGrade lado = CalculaLado(grade, pedido, pedido.Lados[i], norte, atual, declinacao);
        // Read before the new vertex is pushed, while the last one in the list is still this
        // side's start.
        lado.Lado.De = leitura.Vertices.back().Nome;
        lado.Lado.Ate = NomeDoVertice(pedido, i);
        atual = lado.Fim;
        leitura.Vertices.push_back({lado.Lado.Ate, atual.Este, atual.Norte, atual.Latitude,
                                    atual.Longitude, atual.Este, atual.Norte, atual.Latitude,
                                    atual.Longitude});
        leitura.Fecho.Perimetro += lado.Lado.DistanciaQuadricula;
        // Moved only after its end name has been copied into the vertex above.
        leitura.Lados.push_back(std::move(lado.Lado));
    }

    Fechamento& f = leitura.Fecho;
    f.ErroEste = atual.Este - inicio.Este;
    f.ErroNorte = atual.Norte - inicio.Norte;
    f.Erro = std::hypot(f.ErroEste, f.ErroNorte);
    f.Azimute = AzimuteDoVetor(f.ErroEste, f.ErroNorte);
    // A figure that closes exactly has no ratio, and the field stays empty instead of dividing by
    // zero. A 400 m perimeter with a 0.05 m error gives 8000, read as 1 : 8000.
    if (f.Erro > 0)
        f.Precisao = f.Perimetro / f.Erro;
    // Must follow the misclosure, which it distributes, and come before the polygon is built from
    // the adjusted fields.
    if (pedido.Compensar) {
        Compensa(grade, leitura);
        leitura.Compensada = true;
    }

    // The polygon without its computed return to the start.
    std::vector<PontoGrade> poligono;
    for (std::size_t i = 0; i + 1 < leitura.Vertices.size(); ++i) {
        const VerticeCalculado& v = leitura.Vertices[i];
        poligono.push_back({v.EsteCompensado, v.NorteCompensado, v.LatitudeCompensada,
                            v.LongitudeCompensada});
    }
    leitura.AreaQuadricula =
        std::fabs(DuasVezesArea(poligono.size(), [&](std::size_t i) {
            return std::pair{poligono[i].Este, poligono[i].Norte};
        })) / 2;
    leitura.AreaLocal = AreaPlanoLocal(grade.Constantes(), poligono, pedido.Altitude);
    return leitura;
}

} // namespace

ResultadoPoligonal CalculaPoligonal(const FormatoRegional& formato, const PedidoPoligonal& pedido,
                                    const FonteDeclinacao& declinacao) {
    ConferePedido(formato, pedido);
    ResultadoPoligonal r;
    r.Datum = pedido.Datum;
    r.Sistema = pedido.Sistema;
    r.Altitude = pedido.Altitude;
    r.DistanciasReduzidas = pedido.ReduzDistancias;
    r.DataRumos = pedido.DataRumos;
    r.DataAtual = pedido.DataAtual;
    r.NorteDosRumos = pedido.NorteDosRumos;
    const SistemaPlano& plano = *SistemaDoTipo(pedido.Sistema);
    // A given meridian wins over the start's own zone. The hemisphere of a geodetic start comes
    // from the latitude's sign, with the equator counted as north, and the request's Hemisferio is
    // not used.
    if (pedido.InicioGeodesico) {
        r.MeridianoCentral = pedido.MeridianoCentral.value_or(
            MeridianoDaZona(plano.LarguraFuso, plano.DeslocFuso, pedido.Longitude));
        r.Hemisferio = pedido.Latitude < 0 ? Hemisferio::Sul : Hemisferio::Norte;
    } else {
        r.MeridianoCentral = *pedido.MeridianoCentral;
        r.Hemisferio = pedido.Hemisferio;
    }
    // Checked only now because the value may have been derived above; it has to precede the Grade
    // that uses it.
    ConfereGraus(formato, r.MeridianoCentral, 180, "meridiano central");
    const Grade grade(formato, pedido.Datum, pedido.Sistema, r.Hemisferio, r.MeridianoCentral);
    const PontoGrade inicio = pedido.InicioGeodesico
                                  ? grade.DaGeodesica(pedido.Latitude, pedido.Longitude)
                                  : grade.DoPlano(pedido.Este, pedido.Norte);

    // One reading is made per entry, in this order, all from the same grid and start, so the two
    // readings of an unknown north can be compared directly.
    std::vector<NorteAzimute> nortes;
    switch (pedido.NorteDosRumos) {
    case NorteRumos::Magnetico:
        nortes = {NorteAzimute::Magnetico};
        break;
    case NorteRumos::Verdadeiro:
        nortes = {NorteAzimute::Verdadeiro};
        break;
    case NorteRumos::Quadricula:
        nortes = {NorteAzimute::Quadricula};
        break;
    case NorteRumos::Desconhecido:
        nortes = {NorteAzimute::Magnetico, NorteAzimute::Verdadeiro};
        break;
    }
    for (const NorteAzimute norte : nortes)
        r.Leituras.push_back(CalculaLeitura(grade, pedido, norte, inicio, declinacao));
    return r;
}

} // namespace pexal
