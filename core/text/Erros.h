// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The errors that the program reports to the user, in Portuguese. Core code
// throws them; the windows show the message in a critical box, the command
// line on stderr.

#include <cstddef>
#include <stdexcept>
#include <string>

namespace pexal {

// The text with its control bytes written as "\x1b" (line breaks and tabs
// kept): a quoted field never cuts a message at a NUL byte nor sends
// escape sequences to a terminal.
inline std::string SemControles(std::string texto) {
    static constexpr char Hexa[] = "0123456789abcdef";
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const auto c = static_cast<unsigned char>(texto[i]);
        if ((c < 0x20 && c != '\n' && c != '\t') || c == 0x7F) {
            texto.replace(i, 1, {'\\', 'x', Hexa[c >> 4], Hexa[c & 15]});
            i += 3;
        }
    }
    return texto;
}

struct ErroPexal : std::runtime_error {
    explicit ErroPexal(const std::string& mensagem)
        : std::runtime_error(SemControles(mensagem)), Mensagem(SemControles(mensagem)) {}
    const char* what() const noexcept override { return Mensagem.c_str(); }
    // Adds a sentence to the message (where a stopped batch kept its lines).
    void Acrescenta(const std::string& frase) { Mensagem += SemControles(frase); }

private:
    std::string Mensagem;
};

// A text that is not a number: "'abc' não é um número válido."
struct ErroConversao : ErroPexal {
    explicit ErroConversao(const std::string& texto)
        : ErroPexal("'" + texto + "' não é um número válido.") {}
};

// A text that is not a date: "A data '31/02/2010' não é válida."
struct ErroData : ErroPexal {
    explicit ErroData(const std::string& texto) : ErroPexal("A data '" + texto + "' não é válida.") {}
};

// A file that cannot be opened, created, read or written.
struct ErroEntradaSaida : ErroPexal {
    using ErroPexal::ErroPexal;
};

// A refused value of a named field: "Latitude: 'abc' não é um número válido."
// Campo in lower case ("latitude"), Detalhe the sentence after it.
struct ErroCampo : ErroPexal {
    ErroCampo(const std::string& campo, const std::string& detalhe)
        : ErroCampo(campo, detalhe, ComMaiuscula(campo) + ": " + detalhe) {}

    std::string Campo;
    std::string Detalhe;

protected:
    ErroCampo(const std::string& campo, const std::string& detalhe, const std::string& mensagem)
        : ErroPexal(mensagem), Campo(SemControles(campo)), Detalhe(SemControles(detalhe)) {}

private:
    static std::string ComMaiuscula(std::string texto) {
        if (!texto.empty() && texto[0] >= 'a' && texto[0] <= 'z')
            texto[0] = static_cast<char>(texto[0] - 'a' + 'A');
        return texto;
    }
};

// An empty field: the message is the request itself, "Digite a latitude (ex.: ...)".
struct ErroCampoVazio : ErroCampo {
    ErroCampoVazio(const std::string& campo, const std::string& pedido)
        : ErroCampo(campo, pedido, pedido) {}
};

// A refused line of a batch file: "pontos.txt, linha 17, longitude: '' não é
// um número válido."
struct ErroLinha : ErroPexal {
    ErroLinha(const std::string& arquivo, unsigned long long linha, const std::string& campo,
              const std::string& detalhe)
        : ErroPexal(arquivo + ", linha " + std::to_string(linha) + ", " + campo + ": " + detalhe),
          Linha(linha) {}

    unsigned long long Linha;
};

} // namespace pexal
