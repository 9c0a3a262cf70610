// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the window's start: a bare Qt Widgets window of the main
// window's size that quits after its first paint, as pexal does with
// PEXAL_SAIR_APOS_PINTAR=1.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

class SaiAposPintar : public QObject {
public:
    explicit SaiAposPintar(QWidget* janela) : QObject(janela) { janela->installEventFilter(this); }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Paint && !pintou) {
            pintou = true;
            QTimer::singleShot(0, this, [] { QCoreApplication::exit(0); });
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    bool pintou = false;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication aplicacao(argc, argv);
    QWidget janela;
    janela.resize(634, 590); // the main window with its menu bar, in pixels
    new SaiAposPintar(&janela);
    janela.show();
    return QApplication::exec();
}
