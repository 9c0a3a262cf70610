// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's point boxes hold values, not text: entering a box shows
// its field in a plain editing form, leaving it reads the text into the field
// and shows the value again in a display form. Every action reads the boxes'
// texts again when it runs (LeCaixasDoPonto), so what it uses is what they
// show. Geodetic boxes take an angle packed (-15,4730) or in degrees, minutes
// and seconds (-15°47'30"); plane coordinates and the altitude are plain
// numbers. An empty box is refused, except the altitude (0 m).

#include "gui/estado/EstadoCalculo.h"
#include "text/Erros.h"

#include <string>
#include <string_view>

namespace pexal {

enum class CaixaPonto {
    Meridiano,     // central meridian (plane systems only)
    LatitudeNorte, // latitude, or northing with plane coordinates
    LongitudeEste, // longitude, or easting with plane coordinates
    Altitude,
};

// An empty box that needs a value: "Digite a latitude (ex.: -15,4730 ou -15°47'30")".
struct ErroCaixaVazia : ErroPexal {
    using ErroPexal::ErroPexal;
};

// The message of an empty box, naming what to type and an example.
std::string PedidoDeValor(CaixaPonto caixa, TipoCoordenada tipo);

// The editing text of the box's field, e.g. "-27,30150000" or "7000000,0000".
std::string TextoEdicao(const EstadoCalculo& estado, CaixaPonto caixa, TipoCoordenada tipo);

// Reads the box's text into its field. Throws ErroCampo, leaving the field as
// it was, for a text that is not a number, a value that is not finite, an
// angle with 60 or more minutes or seconds, a latitude outside -90..90 or a
// longitude or central meridian outside -180..180; ErroCaixaVazia for an
// empty box other than the altitude (an empty altitude is 0 m).
void LeCaixa(EstadoCalculo& estado, CaixaPonto caixa, TipoCoordenada tipo, std::string_view texto);

// The display text of the box's field, e.g. " -27°30'15,0000" or "7.000.000,0000".
std::string TextoExibicao(const EstadoCalculo& estado, CaixaPonto caixa, TipoCoordenada tipo);

// What the point boxes show at a moment (UTF-8); Meridiano only counts for
// plane coordinates.
struct TextosDoPonto {
    std::string LatitudeNorte;
    std::string LongitudeEste;
    std::string Altitude;
    std::string Meridiano;
};

// Reads every point box of the kind `tipo` into the state, all or nothing:
// on the first refused box it throws and the state is left as it was. Plane
// coordinates (in `hemisferio`) also give Latitude and Longitude.
void LeCaixasDoPonto(EstadoCalculo& estado, TipoCoordenada tipo, Hemisferio hemisferio,
                     const TextosDoPonto& textos);

} // namespace pexal
