// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The isogonic map: lines of equal declination over country outlines, painted
// with Qt and exported as PNG, SVG or PDF. Qt Gui and Svg only, no widgets.

#include "geodesy/Datums.h"
#include "mapas/Isolinhas.h"

#include <QByteArray>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QPainter;

namespace pexal {

// One country's rings (islands, enclaves), longitude and latitude in degrees.
struct ContornoPais {
    std::string Codigo; // ISO 3166-1 numeric, "076"
    std::string Nome;   // as Natural Earth names it, "Brazil"
    std::vector<std::vector<PontoGeografico>> Aneis;
};

using Contornos = std::vector<ContornoPais>;

// Reads the outline text: "pais <code> <name>" starts a country, each other
// line is a ring "lon lat lon lat ...", "#" starts a comment. Throws
// ErroPexal naming the line for anything else.
Contornos LeContornos(const QByteArray& texto);

// Natural Earth's 1:50m countries between lat -60 and 15, lon -95 and -25,
// from the program's resources.
std::shared_ptr<const Contornos> ContornosAmericaDoSul();

// Brazil and its neighbours, the grid a quarter of a degree.
inline constexpr AreaGrade AreaMapa{-35, -75, 7, -30, 0.25};

struct DadosMapa {
    AreaGrade Area = AreaMapa;
    std::vector<Isolinha> Isogonas;
    std::shared_ptr<const Contornos> Paises;
    std::optional<PontoGeografico> Ponto; // marked when inside the area
    QString Titulo;
    QString Subtitulo;
    QString SeparadorDecimal = QStringLiteral(","); // of the numbers in the labels
};

// Where the map falls inside a target rectangle: the frame of the area, its
// proportions those of an equirectangular projection at the area's middle
// latitude, centred under the title and beside the margins of the degree
// labels. Unidade scales pens and fonts with the target.
class ProjecaoMapa {
public:
    ProjecaoMapa(const AreaGrade& area, const QRectF& alvo);

    const QRectF& Quadro() const { return quadro_; }
    double Unidade() const { return unidade_; }
    QPointF Ponto(PontoGeografico p) const;
    QPointF Ponto(double longitude, double latitude) const { return Ponto({longitude, latitude}); }
    // The place under a point of the target; nothing outside the frame.
    std::optional<PontoGeografico> Geografico(QPointF p) const;

private:
    AreaGrade area_;
    QRectF quadro_;
    double unidade_ = 1;
    double escalaX_ = 1, escalaY_ = 1; // device units per degree
};

// Paints the map into `alvo` (device units) on a white background.
void PintaMapa(QPainter& pintor, const DadosMapa& mapa, const QRectF& alvo);

// A line's label: "-20°", "0°", "2,5°" with the decimal separator `separador`.
QString RotuloIsogona(double valor, const QString& separador);

// "mapa-declinacao-AAAA-MM-DD" for the date, without extension.
QString NomeArquivoMapa(std::chrono::year_month_day data);

// Writes the map to `arquivo`, the format from its extension (.png, .svg or
// .pdf, any case): PNG of `tamanhoPng` pixels, SVG of 1000 x 1000 pixels, PDF
// on an A4 page. Throws ErroEntradaSaida when the file cannot be written and
// ErroPexal for another extension.
void ExportaMapa(const DadosMapa& mapa, const QString& arquivo,
                 QSize tamanhoPng = QSize(1600, 1600));

// "Declinação magnética em DD/MM/AAAA" and "Modelo X · datum · isogônicas a
// cada N°" (`intervalo` in degrees, with the map's decimal separator).
void DefineTitulos(DadosMapa& mapa, const std::string& data, const std::string& modelo,
                   DatumGeodesico datum, double intervalo);

} // namespace pexal
