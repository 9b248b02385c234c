#pragma once
// A small disk for the tests of a full disk: a tmpfs mounted on a folder (root only), filled
// to the room a test wants left; and the copy of a folder tree onto it.

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace velk::test {

// A tmpfs of a few megabytes mounted on a folder for as long as it lives.
class DiscoPiccolo {
public:
    explicit DiscoPiccolo(const QString& cartella);
    ~DiscoPiccolo();
    DiscoPiccolo(const DiscoPiccolo&) = delete;
    DiscoPiccolo& operator=(const DiscoPiccolo&) = delete;

    bool montato() const { return montato_; }
    QString cartella() const { return cartella_; }
    // The bytes left free.
    qint64 libero() const;
    // Fills the disk with a file `nome` until `resta` bytes are left free.
    bool riempi(const QString& nome, qint64 resta) const;
    // Why it could not be mounted.
    QString errore;

private:
    QString cartella_;
    bool montato_ = false;
};

// Why a test of a full disk cannot run here (not root, no tmpfs can be mounted); empty when it
// can.
QString discoPiccoloNonDisponibile(const QString& provaIn);

// The file that the messages `testi` of a step stopped by a full disk name, when they are one
// message holding the line " File: <path> (disco pieno)"; empty otherwise.
QString fileNominatoDalDiscoPieno(const QStringList& testi);

// Every file and folder under `da` copied under `a`.
void copiaAlbero(const QString& da, const QString& a);

}  // namespace velk::test
