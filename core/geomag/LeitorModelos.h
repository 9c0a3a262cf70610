// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading model files in the two published formats: the IAGA IGRF table (one
// row per coefficient, one column per epoch, then the SV column) and the NOAA
// COF file (an epoch line, then "n m g h rate-g rate-h" lines, closed by 9s).

#include "geomag/ModeloCampo.h"
#include "text/Erros.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace pexal {

// A model file that cannot be read: "WMM2030.COF, linha 17: ...".
struct ErroModelo : ErroPexal {
    using ErroPexal::ErroPexal;
};

// How the rates of the epochs before the last one are set in an IGRF table.
enum class TaxasIgrf {
    Interpoladas, // the slope to the next epoch: linear interpolation between epochs
    Nulas,        // 0: each epoch's field holds until the next one
};

// The IGRF table in `texto`; `nome` names the file in messages. Span: first
// epoch to last epoch + 5 years. Throws ErroModelo.
ModeloCampo LeTabelaIgrf(std::string_view texto, const std::string& nome,
                         TaxasIgrf taxas = TaxasIgrf::Interpoladas);

// The COF file in `texto`. Span: epoch to epoch + 5 years. Throws ErroModelo.
ModeloCampo LeArquivoCof(std::string_view texto, const std::string& nome);

// A model file on disk, its format told by its contents; named after the
// file ("WMM2030.COF" gives "WMM2030"), Origem the path. Throws ErroModelo.
ModeloCampo LeArquivoModelo(const std::filesystem::path& caminho);

} // namespace pexal
