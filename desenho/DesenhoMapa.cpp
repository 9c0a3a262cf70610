// SPDX-License-Identifier: GPL-3.0-or-later
#include "desenho/DesenhoMapa.h"

#include "desenho/Exportacao.h"
#include "text/Erros.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace pexal {

namespace {

// Draws the declination map, reads the country outlines it uses and prepares its titles and export
// pages. ProjecaoMapa is built from the area and the target rectangle; it fixes the frame, the
// conversion between degrees and device units, and a unit `u` by which pens, fonts and gaps are
// scaled. Pinta, shared by PintaMapa and ExportaMapa, works from back to front: sea, countries,
// graticule, isolines, labels, point and legend inside the clipped frame, then the frame line and
// the degree labels outside it. The titles must be set beforehand, since painting and export only
// read them.
constexpr double GrausPorRadiano = 180 / std::numbers::pi;
// An integer, so that the loops over the lines step through whole degrees without rounding drift
// and the labels can print them directly.
constexpr int PassoGraticula = 5; // degrees between the graticule's lines

const QColor CorMar(0xdc, 0xea, 0xf5);
const QColor CorTerra(0xf5, 0xf1, 0xe4);
const QColor CorFronteira(0x8c, 0x8c, 0x8c);
const QColor CorGraticula(0xa8, 0xbf, 0xd3);
const QColor CorOeste(0x1f, 0x4e, 0x9c);   // negative declination
const QColor CorEste(0xb0, 0x22, 0x22);    // positive declination
const QColor CorAgonica(0x0b, 0x8a, 0x3a); // 0°
const QColor CorPonto(0xe0, 0x1b, 0x24);

// Qt accepts only positive whole pixel sizes, so a very small map still gets size 1.
QFont Fonte(double pixels, bool negrito = false) {
    QFont fonte(QStringLiteral("Liberation Sans"));
    fonte.setStyleHint(QFont::SansSerif);
    fonte.setPixelSize(std::max(1, qRound(pixels)));
    fonte.setBold(negrito);
    return fonte;
}

// Only an exact zero (-0.0 included) takes the agonic colour; a line at 0.1 is already drawn as
// east. The labels and the legend get their colours here too, so they match the lines.
QColor CorDaIsogona(double valor) {
    return valor == 0 ? CorAgonica : valor < 0 ? CorOeste : CorEste;
}

QPen CanetaDaIsogona(double valor, double u) {
    QPen caneta(CorDaIsogona(valor), (valor == 0 ? 2.4 : 1.1) * u);
    caneta.setCapStyle(Qt::FlatCap); // the ends stay on the frame
    caneta.setJoinStyle(Qt::RoundJoin);
    return caneta;
}

// Ten significant digits drop binary noise and trailing zeros: 0.30000000000000004 gives "0.3",
// then "0,3" with a comma as separator.
QString Numero(double valor, const QString& separador) {
    QString texto = QString::number(valor, 'g', 10);
    texto.replace(QLatin1Char('.'), separador);
    return texto;
}

// "15°S", "0°", "45°O".
QString RotuloLatitude(int graus) {
    return graus == 0 ? QStringLiteral("0°")
                      : QString::number(std::abs(graus)) +
                            (graus < 0 ? QStringLiteral("°S") : QStringLiteral("°N"));
}
// The letters are Portuguese: -45 gives "45°O", for oeste.
QString RotuloLongitude(int graus) {
    return graus == 0 ? QStringLiteral("0°")
                      : QString::number(std::abs(graus)) +
                            (graus < 0 ? QStringLiteral("°O") : QStringLiteral("°E"));
}

// Text centred on `centro`, turned by `angulo` degrees, on a pale box.
void TextoComFundo(QPainter& pintor, const QString& texto, QPointF centro, double angulo,
                   const QColor& cor, double u) {
    const QFontMetricsF medidas(pintor.font(), pintor.device());
    const double largura = medidas.horizontalAdvance(texto);
    // The box lies around the origin, because the painter is moved to `centro` first and turned
    // afterwards; the text thus rotates about its own middle.
    const QRectF caixa(-largura / 2 - 1.5 * u, -medidas.ascent() / 2 - 1.2 * u, largura + 3 * u,
                       medidas.ascent() + 2.4 * u);
    // Restoring at the end brings back the transform, pen and brush, so the next label starts from
    // the same state. The font is set by the caller.
    pintor.save();
    pintor.translate(centro);
    pintor.rotate(angulo);
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(QColor(255, 255, 255, 225));
    pintor.drawRoundedRect(caixa, 2 * u, 2 * u);
    pintor.setPen(cor);
    pintor.drawText(QPointF(-largura / 2, medidas.ascent() / 2 - medidas.descent() / 4), texto);
    pintor.restore();
}

// A polyline in device units with the length up to each of its points.
struct Trajeto {
    // Both lists have the same length and share their index: Distancias[i] is the way along the
    // line from the first point to Pontos[i], so it starts at 0 and never decreases.
    QPolygonF Pontos;
    std::vector<double> Distancias;

    double Comprimento() const { return Distancias.empty() ? 0 : Distancias.back(); }

    // The point at distance `s`, found by binary search and linear interpolation. With distances
    // 0, 10 and 30, s = 15 finds index 2 and gives the point a quarter of the way from the second
    // to the third. Values before the start or past the end give the end points. The path must
    // have at least one point.
    QPointF Em(double s) const {
        const auto fim = std::lower_bound(Distancias.begin(), Distancias.end(), s);
        if (fim == Distancias.begin())
            return Pontos.front();
        if (fim == Distancias.end())
            return Pontos.back();
        const auto i = static_cast<qsizetype>(fim - Distancias.begin());
        const double trecho =
            Distancias[static_cast<std::size_t>(i)] - Distancias[static_cast<std::size_t>(i - 1)];
        const double t =
            trecho > 0 ? (s - Distancias[static_cast<std::size_t>(i - 1)]) / trecho : 0;
        return Pontos[i - 1] + (Pontos[i] - Pontos[i - 1]) * t;
    }
};

Trajeto TrajetoDe(const Isolinha& linha, const ProjecaoMapa& projecao) {
    Trajeto t;
    double soma = 0;
    for (const PontoGeografico& p : linha.Pontos) {
        const QPointF q = projecao.Ponto(p);
        if (!t.Pontos.isEmpty())
            soma += std::hypot(q.x() - t.Pontos.back().x(), q.y() - t.Pontos.back().y());
        t.Pontos << q;
        t.Distancias.push_back(soma);
    }
    // A closed line repeats its first point, so the drawn polyline meets itself and the length
    // includes the closing edge.
    if (linha.Fechada && !t.Pontos.isEmpty()) {
        const QPointF inicio = t.Pontos.front();
        soma += std::hypot(inicio.x() - t.Pontos.back().x(), inicio.y() - t.Pontos.back().y());
        t.Pontos << inicio;
        t.Distancias.push_back(soma);
    }
    return t;
}

// Labels along each line: one for every stretch of some 260 units, none on
// lines shorter than a label, none too close to the frame.
void RotulaIsogonas(QPainter& pintor, const std::vector<Trajeto>& trajetos,
                    const std::vector<Isolinha>& linhas, const ProjecaoMapa& projecao,
                    const QString& separador) {
    const double u = projecao.Unidade();
    pintor.setFont(Fonte(9 * u, true));
    // Margins wider than high, since most of a label's extent is sideways when the line runs flat.
    const QRectF livre = projecao.Quadro().adjusted(16 * u, 10 * u, -16 * u, -10 * u);
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        const Trajeto& t = trajetos[i];
        const double comprimento = t.Comprimento();
        // This also skips empty paths, for which Em has no point to return.
        if (comprimento < 50 * u)
            continue;
        // The line is cut into equal stretches with a label in the middle of each: a length of 600
        // u gives 2 labels, at 150 u and 450 u. A length of 200 u would give 0 and is raised to 1,
        // at 100 u.
        const int quantos = std::max(1, static_cast<int>(comprimento / (260 * u)));
        for (int k = 0; k < quantos; ++k) {
            const double s = comprimento * (k + 0.5) / quantos;
            const QPointF centro = t.Em(s);
            // A label too near the frame is dropped, not moved along the line.
            if (!livre.contains(centro))
                continue;
            // The direction is taken over 24 u around the label instead of one segment, so small
            // kinks don't tilt the text. Near an end Em holds to the last point and the span is
            // just shorter.
            const QPointF direcao = t.Em(s + 12 * u) - t.Em(s - 12 * u);
            double angulo = std::atan2(direcao.y(), direcao.x()) * GrausPorRadiano;
            // Folded into -90 to 90 degrees so that the text never stands upside down: 135 becomes
            // -45. Device y grows downwards and the painter turns clockwise, so the angle needs no
            // change of sign.
            if (angulo > 90)
                angulo -= 180;
            else if (angulo < -90)
                angulo += 180;
            TextoComFundo(pintor, RotuloIsogona(linhas[i].Valor, separador), centro, angulo,
                          CorDaIsogona(linhas[i].Valor), u);
        }
    }
}

// A ring cut to the area (Sutherland-Hodgman, one side of the box at a
// time): the SVG generator writes no clipping, so nothing may leave the frame.
std::vector<PontoGeografico> RecortaNaArea(std::vector<PontoGeografico> anel, const AreaGrade& a) {
    // One pass against one side: each edge runs from the previous point to the current one, and
    // the first point's predecessor is the last. An edge that enters adds the crossing and then
    // the point, one that leaves adds just the crossing. An empty ring skips the loop, so the
    // modulo never sees zero.
    const auto lado = [&](auto&& dentro, auto&& corte) {
        std::vector<PontoGeografico> saida;
        for (std::size_t i = 0; i < anel.size(); ++i) {
            const PontoGeografico& atual = anel[i];
            const PontoGeografico& anterior = anel[(i + anel.size() - 1) % anel.size()];
            if (dentro(atual)) {
                if (!dentro(anterior))
                    saida.push_back(corte(anterior, atual));
                saida.push_back(atual);
            } else if (dentro(anterior)) {
                saida.push_back(corte(anterior, atual));
            }
        }
        anel = std::move(saida);
    };
    // Called only for edges with one end inside and one outside, so the longitudes differ and the
    // divisor isn't zero. For the side at -80, an edge from (-90, 0) to (-70, 10) is cut at
    // latitude 5.
    const auto emLongitude = [](double lon) {
        return [lon](PontoGeografico p, PontoGeografico q) {
            return PontoGeografico{lon, p.Latitude + (lon - p.Longitude) /
                                                         (q.Longitude - p.Longitude) *
                                                         (q.Latitude - p.Latitude)};
        };
    };
    const auto emLatitude = [](double lat) {
        return [lat](PontoGeografico p, PontoGeografico q) {
            return PontoGeografico{p.Longitude + (lat - p.Latitude) / (q.Latitude - p.Latitude) *
                                                     (q.Longitude - p.Longitude),
                                   lat};
        };
    };
    // Each pass works on the ring left by the one before, since `lado` replaces `anel`. A ring
    // wholly beyond one side comes out empty.
    lado([&](PontoGeografico p) { return p.Longitude >= a.Oeste; }, emLongitude(a.Oeste));
    lado([&](PontoGeografico p) { return p.Longitude <= a.Leste; }, emLongitude(a.Leste));
    lado([&](PontoGeografico p) { return p.Latitude >= a.Sul; }, emLatitude(a.Sul));
    lado([&](PontoGeografico p) { return p.Latitude <= a.Norte; }, emLatitude(a.Norte));
    return anel;
}

void PintaPaises(QPainter& pintor, const Contornos& paises, const AreaGrade& area,
                 const ProjecaoMapa& projecao) {
    const double u = projecao.Unidade();
    QPen fronteira(CorFronteira, 0.7 * u);
    fronteira.setJoinStyle(Qt::RoundJoin);
    pintor.setPen(fronteira);
    pintor.setBrush(CorTerra);
    for (const ContornoPais& pais : paises) {
        QPainterPath caminho;
        // All rings of a country go into one path with the odd-even rule, so a ring lying inside
        // another is left unfilled as a hole, whatever the direction of its points.
        caminho.setFillRule(Qt::OddEvenFill);
        for (const auto& anel : pais.Aneis) {
            const std::vector<PontoGeografico> recortado = RecortaNaArea(anel, area);
            // Rings outside the area arrive here empty; fewer than three points enclose nothing.
            if (recortado.size() < 3)
                continue;
            QPolygonF poligono;
            poligono.reserve(static_cast<qsizetype>(recortado.size()));
            for (const PontoGeografico& p : recortado)
                poligono << projecao.Ponto(p);
            caminho.addPolygon(poligono);
            caminho.closeSubpath();
        }
        pintor.drawPath(caminho);
    }
}

void PintaGraticula(QPainter& pintor, const AreaGrade& area, const ProjecaoMapa& projecao) {
    const double u = projecao.Unidade();
    QPen caneta(CorGraticula, 0.6 * u, Qt::DashLine);
    pintor.setPen(caneta);
    // Starts at the first multiple of the step inside the area: a southern edge of -33 gives
    // ceil(-6.6) = -6, so -30. Lines that fall exactly on an edge are included.
    for (int lat = static_cast<int>(std::ceil(area.Sul / PassoGraticula)) * PassoGraticula;
         lat <= area.Norte; lat += PassoGraticula)
        pintor.drawLine(projecao.Ponto(area.Oeste, lat), projecao.Ponto(area.Leste, lat));
    for (int lon = static_cast<int>(std::ceil(area.Oeste / PassoGraticula)) * PassoGraticula;
         lon <= area.Leste; lon += PassoGraticula)
        pintor.drawLine(projecao.Ponto(lon, area.Sul), projecao.Ponto(lon, area.Norte));
}

// Uses the same loop bounds as PintaGraticula, so each label has its line; change both together.
// The labels lie outside the frame and must be painted once its clipping is gone.
void PintaRotulosGraus(QPainter& pintor, const AreaGrade& area, const ProjecaoMapa& projecao) {
    const double u = projecao.Unidade();
    pintor.setPen(Qt::black);
    pintor.setFont(Fonte(9 * u));
    const QFontMetricsF medidas(pintor.font(), pintor.device());
    const QRectF& quadro = projecao.Quadro();
    for (int lat = static_cast<int>(std::ceil(area.Sul / PassoGraticula)) * PassoGraticula;
         lat <= area.Norte; lat += PassoGraticula) {
        const QString texto = RotuloLatitude(lat);
        const QPointF p = projecao.Ponto(area.Oeste, lat);
        // Right-aligned 4 u from the frame. The baseline is lowered by half of ascent minus
        // descent, which centres the figures on the line.
        pintor.drawText(QPointF(quadro.left() - 4 * u - medidas.horizontalAdvance(texto),
                                p.y() + medidas.ascent() / 2 - medidas.descent() / 2),
                        texto);
    }
    for (int lon = static_cast<int>(std::ceil(area.Oeste / PassoGraticula)) * PassoGraticula;
         lon <= area.Leste; lon += PassoGraticula) {
        const QString texto = RotuloLongitude(lon);
        const QPointF p = projecao.Ponto(lon, area.Sul);
        pintor.drawText(QPointF(p.x() - medidas.horizontalAdvance(texto) / 2,
                                quadro.bottom() + 3 * u + medidas.ascent()),
                        texto);
    }
}

// The white rim covers radii 3.8 to 5.2 u and the black ring 5.2 to 6.0 u, so the two touch
// without a gap and the mark stands out on any background. `u` may be scaled down, as the legend
// does.
void PintaPonto(QPainter& pintor, QPointF centro, double u) {
    pintor.setPen(QPen(Qt::white, 1.4 * u));
    pintor.setBrush(CorPonto);
    pintor.drawEllipse(centro, 4.5 * u, 4.5 * u);
    pintor.setPen(QPen(Qt::black, 0.8 * u));
    pintor.setBrush(Qt::NoBrush);
    pintor.drawEllipse(centro, 5.6 * u, 5.6 * u);
}

// In the frame's south-east corner, over the ocean.
void PintaLegenda(QPainter& pintor, const DadosMapa& mapa, const ProjecaoMapa& projecao) {
    const double u = projecao.Unidade();
    struct Item {
        QString Texto;
        double Valor;
        bool Ponto;
    };
    // For the lines, Valor matters only by its sign: it picks colour and width through
    // CanetaDaIsogona.
    std::vector<Item> itens{{QStringLiteral("Declinação oeste (negativa)"), -1, false},
                            {QStringLiteral("Declinação este (positiva)"), 1, false},
                            {QStringLiteral("Linha agônica (0°)"), 0, false}};
    if (mapa.Ponto)
        itens.push_back({QStringLiteral("Ponto da janela principal"), 0, true});
    pintor.setFont(Fonte(8.5 * u));
    const QFontMetricsF medidas(pintor.font(), pintor.device());
    double largura = 0;
    for (const Item& item : itens)
        largura = std::max(largura, medidas.horizontalAdvance(item.Texto));
    const double linha = 13 * u, amostra = 22 * u;
    // The width follows the longest text. The height has one row more than the items, for the
    // source note: 3 items give 4 × 13 + 6 = 58 u.
    const QSizeF tamanho(amostra + largura + 16 * u,
                         linha * static_cast<double>(itens.size() + 1) + 6 * u);
    const QRectF& quadro = projecao.Quadro();
    const QRectF caixa(quadro.right() - tamanho.width() - 8 * u,
                       quadro.bottom() - tamanho.height() - 8 * u, tamanho.width(),
                       tamanho.height());
    pintor.setPen(QPen(CorFronteira, 0.6 * u));
    pintor.setBrush(QColor(255, 255, 255, 235));
    pintor.drawRect(caixa);
    double y = caixa.top() + 5 * u + linha / 2;
    for (const Item& item : itens) {
        const QPointF inicio(caixa.left() + 6 * u, y);
        if (item.Ponto) {
            PintaPonto(pintor, inicio + QPointF(amostra / 2, 0), u * 0.8);
        } else {
            pintor.setPen(CanetaDaIsogona(item.Valor, u));
            pintor.drawLine(inicio, inicio + QPointF(amostra, 0));
        }
        pintor.setPen(Qt::black);
        pintor.drawText(inicio +
                            QPointF(amostra + 5 * u, medidas.ascent() / 2 - medidas.descent() / 2),
                        item.Texto);
        y += linha;
    }
    pintor.setPen(Qt::darkGray);
    pintor.setFont(Fonte(7.5 * u));
    // After the loop `y` already stands on the extra row.
    pintor.drawText(QPointF(caixa.left() + 6 * u, y + 2 * u),
                    QStringLiteral("Contornos: Natural Earth"));
}

void Pinta(QPainter& pintor, const DadosMapa& mapa, const QRectF& alvo) {
    const ProjecaoMapa projecao(mapa.Area, alvo);
    const double u = projecao.Unidade();
    const QRectF& quadro = projecao.Quadro();
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setRenderHint(QPainter::TextAntialiasing);
    pintor.fillRect(alvo, Qt::white);

    pintor.setPen(Qt::black);
    pintor.setFont(Fonte(14 * u, true));
    // Title and subtitle are placed upwards from the frame, in the 50 u that ProjecaoMapa keeps
    // free above it: the title from 42 to 22 u, the subtitle from 21 to 5 u.
    pintor.drawText(QRectF(alvo.left(), quadro.top() - 42 * u, alvo.width(), 20 * u),
                    Qt::AlignHCenter | Qt::AlignBottom, mapa.Titulo);
    pintor.setFont(Fonte(10 * u));
    pintor.drawText(QRectF(alvo.left(), quadro.top() - 21 * u, alvo.width(), 16 * u),
                    Qt::AlignHCenter | Qt::AlignBottom, mapa.Subtitulo);

    pintor.save();
    pintor.setClipRect(quadro);
    pintor.fillRect(quadro, CorMar);
    if (mapa.Paises)
        PintaPaises(pintor, *mapa.Paises, mapa.Area, projecao);
    PintaGraticula(pintor, mapa.Area, projecao);
    // The paths are kept so that labels come after all lines, and no later line runs across a
    // label. RotulaIsogonas pairs them with mapa.Isogonas by index, so each isoline must add
    // exactly one.
    std::vector<Trajeto> trajetos;
    trajetos.reserve(mapa.Isogonas.size());
    pintor.setBrush(Qt::NoBrush);
    for (const Isolinha& linha : mapa.Isogonas) {
        trajetos.push_back(TrajetoDe(linha, projecao));
        pintor.setPen(CanetaDaIsogona(linha.Valor, u));
        pintor.drawPolyline(trajetos.back().Pontos);
    }
    RotulaIsogonas(pintor, trajetos, mapa.Isogonas, projecao, mapa.SeparadorDecimal);
    // Geografico serves here as the test for the frame: it gives no value for a point outside,
    // which is then not painted.
    if (mapa.Ponto && projecao.Geografico(projecao.Ponto(*mapa.Ponto)))
        PintaPonto(pintor, projecao.Ponto(*mapa.Ponto), u);
    PintaLegenda(pintor, mapa, projecao);
    pintor.restore();

    // Drawn after the clipping is lifted; inside it, the outer half of the line would be cut off.
    pintor.setPen(QPen(Qt::black, 1 * u));
    pintor.setBrush(Qt::NoBrush);
    pintor.drawRect(quadro);
    PintaRotulosGraus(pintor, mapa.Area, projecao);
}

double Coordenada(const QByteArray& campo, int linha) {
    bool ok = false;
    const double valor = campo.toDouble(&ok);
    if (!ok || !std::isfinite(valor))
        throw ErroPexal("Contornos, linha " + std::to_string(linha) + ": '" + campo.toStdString() +
                        "' não é um número válido.");
    return valor;
}

} // namespace

// A line "pais", code and name opens a country; each following line is one ring of longitude and
// latitude pairs belonging to it. Blank lines and lines starting with "#" are skipped. The first
// bad line ends the reading with an ErroPexal.
Contornos LeContornos(const QByteArray& texto) {
    Contornos paises;
    int numero = 0;
    for (const QByteArray& bruta : texto.split('\n')) {
        // Counted before anything is skipped, so the number in an error message matches the line
        // in the text.
        ++numero;
        const QByteArray linha = bruta.trimmed();
        if (linha.isEmpty() || linha.startsWith('#'))
            continue;
        // The line is already trimmed, so a bare "pais" doesn't match here and fails as a ring of
        // one field.
        if (linha.startsWith("pais ")) {
            const QList<QByteArray> partes = linha.mid(5).trimmed().split(' ');
            ContornoPais pais;
            pais.Codigo = partes.front().toStdString();
            // What follows the code, so a name may itself contain blanks.
            pais.Nome = linha.mid(5).trimmed().mid(partes.front().size()).trimmed().toStdString();
            paises.push_back(std::move(pais));
            continue;
        }
        // Runs of blanks and tabs become one blank first; otherwise the split would give empty
        // fields and spoil the count.
        const QList<QByteArray> campos = linha.simplified().split(' ');
        // Three points need 6 fields. The test for an empty list also protects `back()` below when
        // a ring comes before the first country.
        if (paises.empty() || campos.size() % 2 != 0 || campos.size() < 6)
            throw ErroPexal("Contornos, linha " + std::to_string(numero) +
                            ": esperado um anel de três pontos ou mais após 'pais'.");
        std::vector<PontoGeografico> anel;
        anel.reserve(static_cast<std::size_t>(campos.size() / 2));
        for (qsizetype i = 0; i < campos.size(); i += 2)
            anel.push_back({Coordenada(campos[i], numero), Coordenada(campos[i + 1], numero)});
        paises.back().Aneis.push_back(std::move(anel));
    }
    return paises;
}

// Reads and parses the embedded resource on every call; the shared result lets a caller keep it
// for several maps.
std::shared_ptr<const Contornos> ContornosAmericaDoSul() {
    QFile arquivo(QStringLiteral(":/mapa/contornos-america-do-sul.txt"));
    if (!arquivo.open(QIODevice::ReadOnly))
        throw ErroEntradaSaida("Os contornos dos países não estão no programa.");
    return std::make_shared<const Contornos>(LeContornos(arquivo.readAll()));
}

ProjecaoMapa::ProjecaoMapa(const AreaGrade& area, const QRectF& alvo) : area_(area) {
    // One unit is 1/640 of the target's shorter side, so 1280 × 1280 gives 2. The lower limit
    // keeps it positive for an empty target.
    unidade_ = std::max(0.1, std::min(alvo.width(), alvo.height()) / 640);
    const double u = unidade_;
    const QRectF interior = alvo.adjusted(38 * u, 50 * u, -14 * u, -22 * u);
    // A degree of longitude is narrowed by the cosine of the middle latitude, for instance to 0.87
    // of a degree of latitude at 30°. This keeps shapes about right there. The area must have a
    // width and height above zero, as both are divisors below.
    const double cosseno = std::cos((area.Norte + area.Sul) / 2 / GrausPorRadiano);
    const double largura = (area.Leste - area.Oeste) * cosseno, altura = area.Norte - area.Sul;
    // The smaller ratio makes the whole area fit. A target smaller than its margins would give a
    // negative scale; the limit keeps it positive, and Geografico divides by it.
    const double escala =
        std::max(1e-9, std::min(interior.width() / largura, interior.height() / altura));
    escalaX_ = escala * cosseno;
    escalaY_ = escala;
    const QSizeF tamanho(largura * escala, altura * escala);
    // Centred sideways but held at the top, so spare height falls below the frame and the titles
    // stay close to it.
    quadro_ = QRectF(QPointF(interior.center().x() - tamanho.width() / 2, interior.top()), tamanho);
}

// Measured down from the northern edge, because device y grows downwards. Points outside the area
// are converted too and fall outside the frame.
QPointF ProjecaoMapa::Ponto(PontoGeografico p) const {
    return {quadro_.left() + (p.Longitude - area_.Oeste) * escalaX_,
            quadro_.top() + (area_.Norte - p.Latitude) * escalaY_};
}

// The inverse of Ponto; the frame's edges count as inside.
std::optional<PontoGeografico> ProjecaoMapa::Geografico(QPointF p) const {
    if (p.x() < quadro_.left() || p.x() > quadro_.right() || p.y() < quadro_.top() ||
        p.y() > quadro_.bottom())
        return std::nullopt;
    return PontoGeografico{area_.Oeste + (p.x() - quadro_.left()) / escalaX_,
                           area_.Norte - (p.y() - quadro_.top()) / escalaY_};
}

void PintaMapa(QPainter& pintor, const DadosMapa& mapa, const QRectF& alvo) {
    Pinta(pintor, mapa, alvo);
}

QString RotuloIsogona(double valor, const QString& separador) {
    // Replaces -0.0 by 0.0, which would otherwise be written as "-0°".
    return Numero(valor == 0 ? 0.0 : valor, separador) + QStringLiteral("°");
}

// Zero-padded to fixed widths, day 7 as "07", so that names sort by date. The extension is left to
// the caller.
QString NomeArquivoMapa(std::chrono::year_month_day data) {
    return QStringLiteral("mapa-declinacao-%1-%2-%3")
        .arg(static_cast<int>(data.year()), 4, 10, QLatin1Char('0'))
        .arg(static_cast<unsigned>(data.month()), 2, 10, QLatin1Char('0'))
        .arg(static_cast<unsigned>(data.day()), 2, 10, QLatin1Char('0'));
}

void ExportaMapa(const DadosMapa& mapa, const QString& arquivo, QSize tamanhoPng) {
    PaginasExportacao paginas;
    paginas.Titulo = QStringLiteral("Mapa de declinação magnética");
    paginas.Descricao = mapa.Titulo + QStringLiteral(" — ") + mapa.Subtitulo;
    paginas.Criador = QStringLiteral("PEXAL");
    paginas.Formatos = ExportaSvg ? QStringLiteral("o mapa se grava como .png, .svg ou .pdf")
                                : QStringLiteral("o mapa se grava como .png ou .pdf");
    paginas.Svg = QSizeF(1000, 1000);
    paginas.Pdf = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                              QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    paginas.PdfQuadrado = true;
    paginas.Png = tamanhoPng;
    paginas.PngComTitulo = true;
    // The scale in the last argument is ignored: Pinta derives its own unit from the rectangle it
    // gets.
    Exporta(arquivo, paginas,
            [&](QPainter& pintor, const QRectF& alvo, double) { Pinta(pintor, mapa, alvo); });
}

// SeparadorDecimal must be set in `mapa` before this call, as the interval in the subtitle is
// written with it.
void DefineTitulos(DadosMapa& mapa, const std::string& data, const std::string& modelo,
                   DatumGeodesico datum, double intervalo) {
    mapa.Titulo = QStringLiteral("Declinação magnética em ") + QString::fromStdString(data);
    mapa.Subtitulo = QStringLiteral("Modelo ") + QString::fromStdString(modelo) +
                     QStringLiteral(" · ") +
                     QString::fromStdString(std::string(DadosDoDatum(datum).Nome)) +
                     QStringLiteral(" · isogônicas a cada ") +
                     RotuloIsogona(intervalo, mapa.SeparadorDecimal);
}

} // namespace pexal
