#pragma once
// The errors that the program reports to the user. Core code throws them;
// the windows show the message in a critical box, the command line on stderr.

#include <stdexcept>
#include <string>

namespace pexal {

struct ErroPexal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A text that is not a number: "'%s' is not a valid floating point value".
struct ErroConversao : ErroPexal {
    explicit ErroConversao(const std::string& texto)
        : ErroPexal("'" + texto + "' is not a valid floating point value") {}
};

// A text that is not a date: "'%s' is not a valid date".
struct ErroData : ErroPexal {
    explicit ErroData(const std::string& texto) : ErroPexal("'" + texto + "' is not a valid date") {}
};

// A file that cannot be opened, created, read or written.
struct ErroEntradaSaida : ErroPexal {
    using ErroPexal::ErroPexal;
};

} // namespace pexal
