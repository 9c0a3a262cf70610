// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CodigosSaida.h"

#include "text/Erros.h"

namespace pexal {

// Maps an exception's dynamic type to an exit code and holds the help text listing the same codes;
// change both together with the enum.
CodigoSaida CodigoDoErro(const std::exception& erro) {
    if (dynamic_cast<const ErroUso*>(&erro))
        return CodigoSaida::ErroUso;
    // Tested before ErroPexal: an error that matched both would give 4, not 3.
    if (dynamic_cast<const ErroEntradaSaida*>(&erro))
        return CodigoSaida::ErroArquivo;
    if (dynamic_cast<const ErroPexal*>(&erro) || dynamic_cast<const ErroEntrada*>(&erro))
        return CodigoSaida::EntradaInvalida;
    // Anything else, such as std::bad_alloc, counts as an internal fault.
    return CodigoSaida::ErroInterno;
}

std::string TextoCodigosSaida() {
    return "Códigos de saída:\n"
           "  0  sucesso\n"
           "  1  erro interno do programa\n"
           "  2  erro de uso (opções ou argumentos inválidos)\n"
           "  3  entrada inválida (número, data ou ponto recusado; linha do lote indicada)\n"
           "  4  erro de arquivo (abrir, criar, ler ou gravar)\n"
           "  5  aviso de validade do modelo recusado (--estrito)\n";
}

} // namespace pexal
