/*
 * Carries out the steps after the road for one case: percorriDopo moves the road's leftovers
 * aside, damages some category files, snapshots the program and annual folders, runs the
 * application through seeded dialogs and a random choice of its windows, then compares a second
 * snapshot with the first. danneggia rewrites bytes for one kind of damage, danneggiaCategorie
 * picks files and kinds and applies them on disk, and fileNonInteri reports leftover temporaries,
 * changed read-only files and files that look half written. One Casuale seeded from the case
 * serves the damage, the steps and the final exit in that order, so each draw shifts all later
 * ones.
 */
#include "dopo.h"

#include <QAbstractButton>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRadioButton>
#include <QRegularExpression>
#include <optional>

#include "comandi.h"
#include "contest/categorie.h"
#include "contest/nomi_file.h"
#include "contest/riga_classifica.h"
#include "crosscheck/classifica_banda.h"
#include "dialoghi_seminati.h"
#include "mutazioni.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "ricerca_nomi.h"
#include "shell/applicazione.h"

namespace velk::fuzz {

using generatore::Casuale;

// The names go into the trace and the account; the empty string after the switch is reached only
// by a value outside the listed kinds.
QString nomeDanno(Danno d)
{
    switch (d) {
    case Danno::mutazione: return QStringLiteral("mutazione");
    case Danno::rigaTagliata: return QStringLiteral("riga_tagliata");
    case Danno::rigaCortaLunga: return QStringLiteral("riga_corta_o_lunga");
    case Danno::fileMancante: return QStringLiteral("file_mancante");
    case Danno::fileVuoto: return QStringLiteral("file_vuoto");
    case Danno::punteggioNonNumerico: return QStringLiteral("punteggio_non_numerico");
    case Danno::stazioneDoppia: return QStringLiteral("stazione_doppia");
    case Danno::cartella: return QStringLiteral("cartella");
    case Danno::solaLettura: return QStringLiteral("sola_lettura");
    }
    return {};
}

namespace {

// No category file carries a token: the mutations protect nothing there.
const QByteArray kNessunGettone = "\x01velk-fuzz-nessun-gettone\x01";

// The lines of a file with the line end it uses, and whether the last one is ended.
struct Linee {
    QList<QByteArray> r;
    // CRLF by default, the line end an empty file keeps.
    QByteArray fine = "\r\n";
    bool finale = true;
};

Linee linee(const QByteArray& b)
{
    Linee l;
    // Any CRLF decides for the whole file; otherwise LF if present, else CR, which a file with no
    // line end also gets, as one unended line.
    if (!b.contains("\r\n")) l.fine = b.contains('\n') ? "\n" : "\r";
    if (b.isEmpty()) return l;
    // For CRLF the split is at LF and a trailing CR is chopped, so a mixed file comes back all
    // CRLF: "a\r\nb\nc\r\n" rejoins as "a\r\nb\r\nc\r\n".
    l.r = b.split(l.fine.size() == 2 ? '\n' : l.fine[0]);
    if (l.fine.size() == 2)
        for (QByteArray& x : l.r)
            if (x.endsWith('\r')) x.chop(1);
    l.finale = b.endsWith(l.fine);
    // split leaves an empty piece after a final line end; dropping it gives "a\r\nb\r\n" two
    // lines, not three.
    if (l.finale) l.r.removeLast();
    return l;
}

QByteArray unite(const Linee& l)
{
    QByteArray out;
    for (qsizetype i = 0; i < l.r.size(); ++i) {
        out += l.r[i];
        // The line end follows every line but the last, and the last only when the original was
        // ended, so a file with one kind of line end comes back byte for byte.
        if (i + 1 < l.r.size() || l.finale) out += l.fine;
    }
    return out;
}

// A line to damage: of a ranking, a station's (the header is line 1) when there is one.
int lineaACaso(const Linee& l, bool classifica, Casuale& caso)
{
    // -1 marks an empty file; each damage that uses a line deals with it on its own.
    if (l.r.isEmpty()) return -1;
    const int da = classifica && l.r.size() > 1 ? 1 : 0;
    return caso.intero(da, int(l.r.size()) - 1);
}

}  // namespace

QByteArray danneggia(const QByteArray& b, Danno d, bool classifica, Casuale& caso, Mutazione* usata)
{
    Linee l = linee(b);
    const int i = lineaACaso(l, classifica, caso);
    switch (d) {
    case Danno::mutazione: {
        // Only the first kNumeroMutazioniPrime mutations are drawn; the one drawn goes back to the
        // caller, which adds its name to the damage's.
        const Mutazione m = Mutazione(caso.intero(0, kNumeroMutazioniPrime - 1));
        if (usata) *usata = m;
        return muta(b, m, kNessunGettone, caso);
    }
    case Danno::rigaTagliata:
        // An empty file or an empty line is cut instead as a whole file, at a drawn length from 0
        // to its size, so the full size leaves the file as it was.
        if (i < 0 || l.r[i].isEmpty()) return b.left(caso.intero(0, int(b.size())));
        // The line keeps 0 to size - 1 bytes, so it always loses at least its last byte: a 10-byte
        // line keeps 0 to 9.
        l.r[i].truncate(caso.intero(0, int(l.r[i].size()) - 1));
        return unite(l);
    case Danno::rigaCortaLunga:
        // An empty file becomes one CRLF-ended line of 121 to 123 spaces.
        if (i < 0) return QByteArray(caso.intero(121, 123), ' ') + "\r\n";
        // Half the time one byte of a non-empty line is removed; otherwise a space or a digit goes
        // in at any position, the end included, so the line ends one byte shorter or longer.
        if (!l.r[i].isEmpty() && caso.probabilita(0.5)) l.r[i].remove(caso.intero(0, int(l.r[i].size()) - 1), 1);
        else l.r[i].insert(caso.intero(0, int(l.r[i].size())), caso.probabilita(0.5) ? ' ' : char('0' + caso.intero(0, 9)));
        return unite(l);
    case Danno::punteggioNonNumerico: {
        // A digit of a station line, in a ranking mostly one of the score columns (from 58 on).
        static const char kNonCifre[] = "XO-+.,?/ lI";
        std::vector<std::pair<int, int>> cifre;
        for (int k = 0; k < int(l.r.size()); ++k) {
            // The header of a ranking with station lines is skipped; a one-line file offers its
            // only line.
            if (classifica && k == 0 && l.r.size() > 1) continue;
            for (int c = 0; c < int(l.r[k].size()); ++c)
                if (l.r[k][c] >= '0' && l.r[k][c] <= '9' && (!classifica || c >= 57 || caso.probabilita(0.1)))
                    cifre.push_back({k, c});
        }
        // With no digit anywhere a line "X" is appended, so the file still changes.
        if (cifre.empty()) return b + "X\r\n";
        const auto [k, c] = cifre[size_t(caso.intero(0, int(cifre.size()) - 1))];
        // sizeof counts the closing zero, hence size - 2 as the last index: one of the 11 listed
        // characters.
        l.r[k][c] = kNonCifre[caso.intero(0, int(sizeof kNonCifre) - 2)];
        return unite(l);
    }
    case Danno::stazioneDoppia:
        if (i < 0) return b;
        // The copy goes anywhere from the first station line to the end, so a ranking's header
        // stays first.
        l.r.insert(caso.intero(classifica && l.r.size() > 1 ? 1 : 0, int(l.r.size())), l.r[i]);
        return unite(l);
    case Danno::fileVuoto: return {};
    case Danno::fileMancante:
    case Danno::cartella:
    // These kinds act on the file system, which danneggiaCategorie does; here the bytes come back
    // unchanged.
    case Danno::solaLettura: break;
    }
    return b;
}

namespace {

bool eClassifica(const QString& nome)
{
    return nome.endsWith(QLatin1String(".cla"), Qt::CaseInsensitive);
}

bool eLibreria(const QString& nome)
{
    return nome.contains(QLatin1String("ibreria"), Qt::CaseInsensitive);
}

Danno sceltaDanno(const QString& nome, Casuale& caso)
{
    // A library file is removed or emptied with chance 0.3; one that misses that draw goes on to
    // the next tests like any other file.
    if (eLibreria(nome) && caso.probabilita(0.3)) return caso.probabilita(0.5) ? Danno::fileMancante : Danno::fileVuoto;
    // A ranking gets one of four line damages with chance 0.6; otherwise, like every other file,
    // any kind, each equally likely.
    if (eClassifica(nome) && caso.probabilita(0.6)) {
        static const Danno kClassifica[] = {Danno::rigaCortaLunga, Danno::punteggioNonNumerico, Danno::stazioneDoppia,
                                            Danno::rigaTagliata};
        return kClassifica[caso.intero(0, 3)];
    }
    // The drawn index is cast to a kind, so every value from 0 to kNumeroDanni - 1 must be one.
    return Danno(caso.intero(0, kNumeroDanni - 1));
}

QString relativo(const Caso& c, const QString& percorso)
{
    // Paths in the account are relative to the case folder, so they read the same wherever the
    // run's folder is.
    return QDir(c.cartella).relativeFilePath(percorso);
}

}  // namespace

std::vector<FileDanneggiato> danneggiaCategorie(const Caso& c, Casuale& caso)
{
    const QString trofeo = unisci(c.programma(), kCartellaTrofeo);
    QStringList file;
    for (const Categoria& cat : elencoCategorie()) {
        const QString dir = cartellaCategoria(trofeo, cat.codice);
        if (!QFileInfo(dir).isDir()) continue;
        // Recursive, hidden files included, only in the category folders that exist.
        QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) file << it.next();
    }
    // Sorted so which file a draw picks does not hang on the order the file system lists them.
    file.sort();
    // The month of a category, damaged, ends the program at its start: now and then only.
    if (!caso.probabilita(0.05))
        file.removeIf([](const QString& f) { return QFileInfo(f).fileName().compare(QLatin1String("mese.dat"), Qt::CaseInsensitive) == 0; });
    std::vector<FileDanneggiato> fatti;
    // With no file, no draw is made here, so the steps that follow draw from an earlier point in
    // the stream.
    if (file.isEmpty()) return fatti;
    QStringList classifiche;
    for (const QString& f : file)
        if (eClassifica(f)) classifiche << f;

    // One to four damages; a later one may draw the same file again.
    const int quanti = caso.intero(1, 4);
    for (int n = 0; n < quanti; ++n) {
        // With chance 0.4 the pick comes from the rankings alone, otherwise from all files,
        // rankings included.
        const QStringList& fra = !classifiche.isEmpty() && caso.probabilita(0.4) ? classifiche : file;
        const QString percorso = fra[caso.intero(0, int(fra.size()) - 1)];
        // A second pass with chance 0.3, drawing its own kind; if the first removed the file or
        // made it a folder, the check below ends it.
        const int volte = caso.probabilita(0.3) ? 2 : 1;
        for (int v = 0; v < volte; ++v) {
            const QFileInfo fi(percorso);
            if (!fi.isFile()) break;  // gone or a folder by an earlier damage
            const Danno d = sceltaDanno(fi.fileName(), caso);
            QString nome = nomeDanno(d);
            switch (d) {
            case Danno::fileMancante: QFile::remove(percorso); break;
            case Danno::cartella:
                QFile::remove(percorso);
                // The file's place becomes a folder of the same name, half the time with a file
                // inside so it is not empty.
                QDir().mkpath(percorso);
                if (caso.probabilita(0.5)) scriviByte(unisci(percorso, QStringLiteral("dentro.txt")), "x\r\n");
                break;
            case Danno::solaLettura:
                // All four write bits go, so the program finds the file read-only.
                QFile::setPermissions(percorso, QFileInfo(percorso).permissions() &
                                                    ~(QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther));
                break;
            default: {
                QByteArray b;
                leggiByte(percorso, b);
                Mutazione usata{};
                // eClassifica looks only at the end of the string, so the full path works as the
                // name does.
                const QByteArray nuovo = danneggia(b, d, eClassifica(percorso), caso, &usata);
                if (d == Danno::mutazione) nome += QLatin1Char(':') + nomeMutazione(usata);
                // A read-only file stays so. Its mode bits tell, not the permissions of the
                // user, which for root include writing.
                QFile f(percorso);
                const QFileDevice::Permissions permessi = QFileInfo(percorso).permissions();
                const bool soloLettura = !(permessi & QFile::WriteOwner);
                if (soloLettura) f.setPermissions(permessi | QFile::WriteOwner);
                // A file that cannot be opened keeps its bytes, and the damage is still recorded
                // below.
                if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(nuovo);
                f.close();
                // The saved bits come back with owner and user write cleared, so a read-only file
                // ends read-only.
                if (soloLettura) f.setPermissions(permessi & ~(QFile::WriteOwner | QFile::WriteUser));
                break;
            }
            }
            // One record per pass, so a file damaged twice shows twice.
            fatti.push_back({relativo(c, percorso), nome});
        }
    }
    return fatti;
}

Istantanea fotografa(const Caso& c)
{
    Istantanea s;
    // Both roots are walked in full, hidden and system entries included.
    for (const QString& radice : {c.programma(), c.archivioAnnuale()}) {
        QDirIterator it(radice, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString p = it.next();
            const QFileInfo fi = it.fileInfo();
            // A folder is kept by path only; what it holds comes as separate entries.
            if (fi.isDir()) {
                s.cartelle.insert(p);
                continue;
            }
            QFile f(p);
            // A file that cannot be opened has no content here but can still be noted as
            // read-only.
            if (f.open(QIODevice::ReadOnly)) s.file.insert(p, f.readAll());
            if (!(fi.permissions() & QFile::WriteOwner)) s.soloLettura.insert(p);
        }
    }
    return s;
}

namespace {

// Only the two signatures are looked for; the archive's entries are not read.
bool xlsxIntero(const QByteArray& b)
{
    // A zip: local header first, the end of the central directory in the last bytes.
    return b.startsWith("PK\x03\x04") && b.right(22 + 65535).contains("PK\x05\x06");
}

bool pdfIntero(const QByteArray& b)
{
    // The end marker may lie anywhere in the last 1024 bytes, so a few bytes after it still pass.
    return b.startsWith("%PDF-") && b.right(1024).contains("%%EOF");
}

}  // namespace

QStringList fileNonInteri(const Caso& c, const Istantanea& prima, const Istantanea& dopo)
{
    // Contents by value, whatever path held them, so a file copied or moved unchanged still
    // matches.
    QSet<QByteArray> contenutiPrima;
    for (const QByteArray& b : prima.file) contenutiPrima.insert(b);
    QStringList out;
    // Only paths present afterwards are walked: a file that vanished is never reported here.
    for (auto it = dopo.file.begin(); it != dopo.file.end(); ++it) {
        const QString& p = it.key();
        const QByteArray& b = it.value();
        const QString r = relativo(c, p);
        // Checked before the unchanged test, so a temporary name is reported even when it was
        // already there before.
        if (QFileInfo(p).fileName().contains(QLatin1String(".velk~"))) {
            out << QStringLiteral("file temporaneo rimasto: ") + r;
            continue;
        }
        const auto vecchio = prima.file.constFind(p);
        // An unchanged file goes no further, which is why the damage done before the first
        // snapshot is never reported.
        if (vecchio != prima.file.constEnd() && vecchio.value() == b) continue;
        if (vecchio != prima.file.constEnd() && prima.soloLettura.contains(p)) {
            out << QStringLiteral("file in sola lettura cambiato: ") + r;
            continue;
        }
        // A copy of a file as it was is whole as that file was.
        if (contenutiPrima.contains(b)) continue;
        const QString suffisso = QFileInfo(p).suffix().toLower();
        bool intero = true;
        if (suffisso == QLatin1String("xlsx")) intero = xlsxIntero(b);
        else if (suffisso == QLatin1String("pdf")) intero = pdfIntero(b);
        else if (suffisso == QLatin1String("bmp") || suffisso == QLatin1String("png")) intero = !b.isEmpty();
        else intero = b.isEmpty() || b.endsWith("\r\n");
        if (!intero) {
            out << QStringLiteral("file scritto a metà: ") + r;
            continue;
        }
        // A monthly ranking rewritten (by the cross-check or the bonus): its station lines as
        // the insertion or the bonus writes them. The power-class files of the workbooks copy
        // the lines as they stand, and the workbooks mark a ranking with lines of another
        // width as not valid.
        if (suffisso == QLatin1String("cla") && QFileInfo(p).fileName().contains(QLatin1String(" Classifica Mensile "))) {
            // Split at LF, header at index 0 skipped; a final CRLF leaves an empty last piece,
            // which the n != 0 test lets through.
            const QList<QByteArray> righe = b.split('\n');
            for (qsizetype i = 1; i < righe.size(); ++i) {
                const qsizetype n = righe[i].size() - (righe[i].endsWith('\r') ? 1 : 0);
                // A line of length cla::lunghezzaInserimento or kLunghezzaRigaClaCompleta passes;
                // any other length is reported, only the first such line per file, numbered from
                // 1.
                if (n != 0 && n != cla::lunghezzaInserimento && n != kLunghezzaRigaClaCompleta) {
                    out << QStringLiteral("classifica riscritta con la riga %1 di %2 caratteri: ").arg(i + 1).arg(n) + r;
                    break;
                }
            }
        }
    }
    return out;
}

namespace {

// The dialogs of the steps: a question and an open dialog as on the road; an input box that
// proposes nothing (a call, a locator to correct) now and then gets a call or a locator.
class DialoghiDopo : public DialoghiSeminati {
public:
    // A generator of its own decides the call-or-locator answers, so those draws leave the base's
    // stream where it was.
    explicit DialoghiDopo(quint32 seme) : DialoghiSeminati(seme), caso_(seme ^ 0x1A2Bu) {}

protected:
    std::optional<QString> doInputBox(const QString& prompt, const QString& title, const QString& proposed) override
    {
        // Only when nothing is proposed, with chance 0.6; otherwise the base's drawn answer.
        if (proposed.isEmpty() && caso_.probabilita(0.6)) {
            static const char* const kTesti[] = {"HB9AAA", "hb9bbb/p", "DL1XYZ", "JN47AB", "jn36aa", "IK2ABC", "AA00AA",
                                                 "HB9", "9", "*", "HB9AAA HB9BBB"};
            queue(QString::fromLatin1(kTesti[caso_.intero(0, int(std::size(kTesti)) - 1)]));
            // ScriptedDialogs is called directly, past DialoghiSeminati, whose doInputBox would
            // queue a second answer.
            return ScriptedDialogs::doInputBox(prompt, title, proposed);
        }
        return DialoghiSeminati::doInputBox(prompt, title, proposed);
    }

private:
    Casuale caso_;
};

// ---- the steps -------------------------------------------------------------------------------------

class Passi {
public:
    Passi(const Caso& c, DialoghiDopo& ui, EsitoDopo& e, Casuale& caso) : c_(c), ui_(ui), e_(e), caso_(caso) {}

    // Each step has its own chance, in this fixed order; the draw is made even when the step then
    // finds the program ended or its menu item not reached.
    void tutti()
    {
        // Worked out once, from the rankings as the damage left them.
        categorie_ = categorieConClassifica();
        if (caso_.probabilita(0.8)) verifica();
        if (caso_.probabilita(0.7)) bonus();
        if (caso_.probabilita(0.3)) overall();
        if (caso_.probabilita(0.5)) sezioni();
        if (caso_.probabilita(0.35)) classificaBanda();
        if (caso_.probabilita(0.2)) generale();
        if (caso_.probabilita(0.25)) sezioniExcel();
        if (caso_.probabilita(0.4)) copiaAnnuale();
        if (caso_.probabilita(0.3)) annuale();
        if (caso_.probabilita(0.15)) annualeSezioni();
        if (caso_.probabilita(0.35)) statistiche();
        if (caso_.probabilita(0.3)) assenti();
    }

private:
    // Every step checks this before acting and between its clicks, so nothing is pressed once the
    // program has ended.
    bool finito() const { return ui_.ended(); }

    void passo(const QString& p)
    {
        e_.passi << p;
        e_.traccia << QStringLiteral("[passo] ") + p;
    }

    // The categories whose ranking of the month is there (in any state), as the cross-check
    // window names them; one of all when none is.
    std::vector<const CategoriaVerifica*> categorieConClassifica() const
    {
        std::vector<const CategoriaVerifica*> out;
        const QString trofeo = unisci(c_.programma(), kCartellaTrofeo);
        for (const CategoriaVerifica& cv : categorieVerifica())
            if (!elencaFile(cartellaCategoria(trofeo, cv.codice), QStringLiteral("*.cla")).isEmpty()) out.push_back(&cv);
        // With no ranking anywhere one category is drawn from the full list, so the steps still
        // have one to name.
        if (out.empty()) out.push_back(&categorieVerifica()[size_t(caso_.intero(0, int(categorieVerifica().size()) - 1))]);
        return out;
    }

    // Drawn anew at every call, evenly among the categories found.
    const CategoriaVerifica& categoria() { return *categorie_[size_t(caso_.intero(0, int(categorie_.size()) - 1))]; }

    // The option button of `finestra` whose caption names the category.
    bool scegliCategoria(const char* finestra, const CategoriaVerifica& cv)
    {
        QWidget* w = trovaFinestra(QString::fromLatin1(finestra));
        if (!w) return false;
        for (QAbstractButton* b : w->findChildren<QRadioButton*>()) {
            // Exact caption only; a disabled or hidden button is passed over, and false comes back
            // when none fits.
            if (b->text() != cv.didascalia || !b->isEnabled() || !b->isVisibleTo(w)) continue;
            b->click();
            assesta();
            return true;
        }
        return false;
    }

    // The same message three times in a row: the window says what it wants, and the clicks
    // that drew it would only draw it again.
    bool ripetuto() const
    {
        const auto& d = ui_.shown();
        // Only the texts are compared, so three equal messages under different titles still count.
        return d.size() >= 3 && d[d.size() - 1].text == d[d.size() - 2].text && d[d.size() - 2].text == d[d.size() - 3].text;
    }

    // One of the buttons named that can be clicked, or a row of one of the lists named.
    bool unaMossa(const char* finestra, const std::vector<const char*>& pulsanti, const std::vector<const char*>& liste)
    {
        std::vector<std::pair<const char*, int>> mosse;  // a button (-1) or a list and its rows
        for (const char* p : pulsanti) {
            auto* b = controllo<QAbstractButton>(finestra, p);
            // A button counts only when enabled and visible in its window; a list only with at
            // least one row, and as a single move whatever its length.
            if (b && b->isEnabled() && b->isVisibleTo(b->window())) mosse.push_back({p, -1});
        }
        for (const char* l : liste)
            if (const int n = righeDi(finestra, l); n > 0) mosse.push_back({l, n});
        if (mosse.empty()) return false;
        // Evenly among moves, so with three buttons and one list each has 1 chance in 4.
        const auto [nome, righe] = mosse[size_t(caso_.intero(0, int(mosse.size()) - 1))];
        if (righe < 0) return premiSeVisibile(finestra, nome);
        return premiRiga(finestra, nome, caso_.intero(0, righe - 1));
    }

    void verifica()
    {
        if (finito() || !voce("controlla_locatori")) return;
        passo(QStringLiteral("verifica"));
        const char* w = "VELK_02_Locator";
        const CategoriaVerifica& cv = categoria();
        // When the category's option is missing, half the time the band ranking is loaded through
        // the menu instead.
        if (!scegliCategoria(w, cv) && caso_.probabilita(0.5)) voceDi(w, "load_cla_banda");
        // Every option of the check, now and then.
        for (const char* o : {"no_control_time", "NOT_IN_LOG", "Check5", "Check6", "Check7", "Check8", "Check9", "NOT_ERROR"})
            if (!finito() && caso_.probabilita(0.15)) voceDi(w, o);

        static const std::vector<const char*> kDecisioni = {
            "QSO_ok", "errore_call", "conferma_errore", "not_inlog", "Errore_locatore", "marca_unico", "ok_call_unici",
            "error_call_unici", "no_errore", "NO_in_log", "conf_err_time", "convalida_qso_time", "check_6_ore",
            "control_time", "not", "cek_rst", "conf_err_RST", "unici", "Unici_in_attesa_conf", "check_N_ric",
            "aggiorna_punt_class", "ordina", "OM_UN_ok", "Prob_call_corretto", "registra_lista_cu", "cerca_probabile",
            "messaggio_unici", "prossimo"};
        static const std::vector<const char*> kListe = {"Lista_dubbi", "Call_unici", "lista_notlog", "Lista_err_orario",
                                                       "List2_unici", "lista_call_unici"};
        const int stazioni = caso_.intero(1, 3);
        for (int s = 0; s < stazioni && !finito() && visibile(w); ++s) {
            const double r = caso_.reale();
            // max keeps the upper bound at 0, so row 0 is asked for even when the list is empty.
            if (r < 0.6) premiRiga(w, "listacall_banda", caso_.intero(0, std::max(0, righeDi(w, "listacall_banda") - 1)));
            else if (r < 0.8) premiSeVisibile(w, "primo_dacontrollare");
            else premiSeVisibile(w, "prossimo");
            // 5 to 40 moves per station, stopping when no move is left, or when more than two new
            // messages have come and the last three match.
            const int mosse = caso_.intero(5, 40);
            const size_t prima = ui_.shown().size();
            for (int m = 0; m < mosse && !finito() && visibile(w); ++m)
                if (!unaMossa(w, kDecisioni, kListe) || (ui_.shown().size() > prima + 2 && ripetuto())) break;
        }
        if (!finito() && visibile(w)) premiSeVisibile(w, "torna_menu");
        if (!finito() && visibile(w)) voceDi(w, "exit");
    }

    void bonus()
    {
        if (finito() || !voce("Moltiplicatori")) return;
        passo(QStringLiteral("bonus"));
        const char* w = "VELK_08_Moltiplicatori";
        premiSeVisibile(w, "Carica_classold");
        scegliCategoria(w, categoria());
        // Ordina_salva_cla is listed three times, so among the buttons it is drawn three times as
        // often as each other.
        static const std::vector<const char*> kMosse = {"Ordina_salva_cla", "Ordina_salva_cla", "Ordina_salva_cla",
                                                        "Check_errore", "check_squares"};
        const size_t prima = ui_.shown().size();
        // At most 60 moves, with the same stop on repeated messages as the check.
        for (int m = 0; m < 60 && !finito() && visibile(w); ++m)
            if (!unaMossa(w, kMosse, {"listacall"}) || (ui_.shown().size() > prima + 2 && ripetuto())) break;
        if (!finito() && visibile(w)) premiSeVisibile(w, "ESCi_moltiplicatori");
    }

    void overall()
    {
        if (finito() || !voce("overall")) return;
        passo(QStringLiteral("overall"));
        const char* w = "VELK_04_Overall";
        premiSeVisibile(w, caso_.probabilita(0.5) ? "Classifica_over_5HB" : "Classifica_over_5EC");
        if (!finito()) premiSeVisibile(w, "ordina_pun_cla");
        if (!finito() && visibile(w)) premiSeVisibile(w, "esc");
    }

    void sezioni()
    {
        if (finito() || !voce("classifica_sezioni")) return;
        passo(QStringLiteral("sezioni"));
        const char* w = "VELK_10_sezioni_testo";
        premiSeVisibile(w, "start_calcolo");
        if (!finito() && visibile(w)) premiSeVisibile(w, "Chiudi");
    }

    void classificaBanda()
    {
        if (finito() || !voce("CLA_mese_excel")) return;
        passo(QStringLiteral("classifica_banda_excel"));
        const char* w = "VELK_15_class_banda";
        // The statistics options with chance 0.3, then the PDF choice and the workbook, each
        // pressed whatever became of the press before.
        if (caso_.probabilita(0.3)) {
            premiSeVisibile(w, "SI_stat");
            premiSeVisibile(w, caso_.probabilita(0.5) ? "SI_graf" : "SI_testo");
            premiSeVisibile(w, "Conferma_stat");
        }
        premiSeVisibile(w, caso_.probabilita(0.5) ? "NO_PDF_auto" : "SI_PDF_auto");
        premiSeVisibile(w, "crea_cla_band_xls_01");
        if (!finito() && visibile(w)) premiSeVisibile(w, "torna_casa");
    }

    void generale()
    {
        if (finito() || !voce("unisci_excel")) return;
        passo(QStringLiteral("generale_excel"));
        const char* w = "VELK_18_unisci_excel";
        premiSeVisibile(w, "crea_foglio_generale");
        if (!finito() && visibile(w)) premiSeVisibile(w, "esci");
    }

    void sezioniExcel()
    {
        if (finito() || !voce("esp_sez")) return;
        passo(QStringLiteral("sezioni_excel"));
        const char* w = "VELK_16_class_sezioni";
        premiSeVisibile(w, "crea_cla_sez_xls_02");
        if (!finito() && visibile(w)) premiSeVisibile(w, "torna_casa");
    }

    void copiaAnnuale()
    {
        if (finito() || !voce("Carica_classifica")) return;
        // Only the menu item is chosen and recorded; no window is worked.
        passo(QStringLiteral("copia_annuale"));
    }

    // The annual steps of a window: the first of the buttons named that can be clicked, in
    // turn, until none can.
    void inTurno(const char* w, const std::vector<const char*>& pulsanti)
    {
        // At most 20 rounds; each presses the first button in the list that can be pressed, so
        // once one stops answering the next takes over, and a round with none ends the loop.
        for (int m = 0; m < 20 && !finito() && visibile(w); ++m) {
            bool premuto = false;
            for (const char* p : pulsanti)
                if ((premuto = premiSeVisibile(w, p))) break;
            if (!premuto) break;
        }
    }

    void annuale()
    {
        if (finito() || !voce("cla_singoli_anno")) return;
        passo(QStringLiteral("annuale"));
        const char* w = "VELK_07_ann_singoli";
        static const std::vector<std::pair<const char*, std::vector<const char*>>> kCategorie = {
            {"Opt_1HB", {"Esegui_1HB", "ordina1HB", "annuale1EC", "Ordina1ec", "Esp_excel1HB"}},
            {"Opt_2HB",
             {"Esegui_2HB", "ordina2HB", "Annuale2EC", "Ordina2ec", "Annuale2HBLP", "ordina2HBL", "Annuale2HBHP",
              "Ordina2HBH", "Annuale2ECLP", "Ordina2ECL", "Annuale2ECHP", "Ordina2ECH", "Esp_excel2HB"}},
            {"Opt_3HB",
             {"Esegui_3HB", "ordina3HB", "Annuale3EC", "Ordina3ec", "Annuale3HBLP", "ordina3HBL", "Annuale3HBHP",
              "Ordina3HBH", "Annuale3ECLP", "Ordina3ECL", "Annuale3ECHP", "Ordina3ECH", "Esp_excel3HB"}},
            {"Opt_4HB", {"Esegui_4HB", "ordina4HB", "Annuale4EC", "Ordina4ec", "Esp_excel4HB"}},
            {"Opt_5HB", {"Esegui_5HB", "ordina5HB", "Annuale5EC", "Ordina5ec", "Esp_excel5HB"}},
        };
        // One category option, then its buttons in turn.
        const auto& [opzione, pulsanti] = kCategorie[size_t(caso_.intero(0, int(kCategorie.size()) - 1))];
        premiSeVisibile(w, opzione);
        inTurno(w, pulsanti);
        if (!finito() && visibile(w)) premiSeVisibile(w, "esco");
    }

    void annualeSezioni()
    {
        if (finito() || !voce("Cla_sezioni_anno")) return;
        passo(QStringLiteral("annuale_sezioni"));
        const char* w = "VELK_07_ann_singoli";
        premiSeVisibile(w, "Opt_SEZ");
        inTurno(w, {"Esegui_sez_A", "ordina_A", "Esp_excelSEZ"});
        if (!finito() && visibile(w)) premiSeVisibile(w, "esco");
    }

    void statistiche()
    {
        if (finito() || !voce("statistiche")) return;
        passo(QStringLiteral("statistiche"));
        const char* w = "VELK_09_statistica";
        premiSeVisibile(w, "calcola_qso");
        if (!finito() && caso_.probabilita(0.5)) {
            scegli(w, "banda_qso", categoria().codice);
            premiSeVisibile(w, "trova");
        }
        if (!finito() && visibile(w)) premiSeVisibile(w, "Usci");
    }

    void assenti()
    {
        if (finito() || !voce("assenti")) return;
        passo(QStringLiteral("assenti"));
        const char* w = "VELK_10_assenti";
        premiSeVisibile(w, "Verifica_assenti");
        if (!finito() && caso_.probabilita(0.3)) premiRiga(w, "Lista", 0);
        if (!finito() && visibile(w)) premiSeVisibile(w, "usci");
    }

    const Caso& c_;
    DialoghiDopo& ui_;
    EsitoDopo& e_;
    Casuale& caso_;
    std::vector<const CategoriaVerifica*> categorie_;
};

// The messages of the handlers of unexpected errors, which name a line of the program but
// not the file that stopped it.
bool erroreImprevisto(const QString& testo)
{
    // Anchored at the start after spaces, and case-sensitive, since no option is set.
    static const QRegularExpression forme(
        QStringLiteral("^ *errore imprevisto (numero|n°) ?:|^ *errore numero: \\d+ nella linea|^ *errore imprevisto : "));
    return forme.match(testo).hasMatch();
}

// The first line of a message, for the account.
QString primaRiga(const QString& testo)
{
    // Cut at the first CR only, so a message with bare LF line ends keeps them, up to 200
    // characters.
    return testo.section(QLatin1Char('\r'), 0, 0).left(200);
}

}  // namespace

namespace {

// The manager looks into what the road left for review, and empties the road, before going
// on: a log left there stops the program at its start.
void mettiDaParte(const Caso& c)
{
    const QString trofeo = unisci(c.programma(), kCartellaTrofeo);
    const QString altrove = unisci(c.cartella, QStringLiteral("messi_da_parte"));
    // The review folder and the three road folders; each file moves into a folder of the same last
    // name under messi_da_parte, made only when there is a file to move.
    for (const QString& dir : {unisci(trofeo, kCartellaRicontrollare), unisci(c.programma(), kCartellaDaRicalcolare),
                               unisci(c.programma(), kCartellaRicalcolati), unisci(c.programma(), kCartellaDaInserire)}) {
        const QString dove = unisci(altrove, QFileInfo(dir).fileName());
        for (const QString& nome : QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            QDir().mkpath(dove);
            QFile::rename(unisci(dir, nome), unisci(dove, nome));
        }
    }
}

}  // namespace

EsitoDopo percorriDopo(const Caso& c)
{
    EsitoDopo e;
    e.eseguito = true;
    // Seeded from the case alone, so a case replays the same damage and the same steps.
    Casuale caso(c.seme ^ 0xD0B0u);
    // Before the damage and the first snapshot, so what is moved counts in neither.
    mettiDaParte(c);
    e.danni = danneggiaCategorie(c, caso);
    for (const FileDanneggiato& d : e.danni) e.traccia << QStringLiteral("[danno] %1: %2").arg(d.file, d.danno);
    // Taken after the damage, so the comparison sees only what the program itself writes.
    const Istantanea prima = fotografa(c);

    // The date, the annual root and the print folder the application reads, set for this run and
    // unset once the dialogs are gone.
    qputenv("VELK_TODAY", c.oggi.toLatin1());
    qputenv("VELK_ANNUAL_ROOT", QFile::encodeName(c.archivioAnnuale()));
    qputenv("VELK_PRINT_PDF", QFile::encodeName(unisci(c.cartella, QStringLiteral("stampe"))));
    qunsetenv("VELK_UPDATE_URL");
    std::optional<SenzaPittura> senzaPittura;
    // The optional lives until the function returns, so painting stays off for the whole run and
    // the final snapshot.
    if (!c.pittura) senzaPittura.emplace();
    {
        DialoghiDopo ui(c.seme ^ 0xD0B0D0B0u);
        // Every dialog goes to the trace; message boxes add their first line to the messages and,
        // when they match an unexpected-error form, their flattened text cut to 200 characters.
        ui.onShown = [&](const DialogRecord& r) {
            e.traccia << formatDialogRecord(r);
            if (r.kind == QLatin1String("msgbox")) {
                e.messaggi << primaRiga(r.text);
                if (erroreImprevisto(r.text)) e.imprevisti << r.text.simplified().left(200);
            }
        };
        e.traccia << QStringLiteral("[dopo]");
        {
            // The application lives in this block only, so it is gone before the dialog count, the
            // script's failure and the final snapshot are read.
            Applicazione app(ui, {c.programma()});
            app.avvia();
            assesta();
            if (!ui.ended()) {
                scegli("VELK_00_Mese", "Combo_mese", c.voceMese);
                scegli("VELK_00_Mese", "Combo_anno", c.anno);
                premi("VELK_00_Mese", "OK_mese");
            }
            if (!ui.ended()) premi("VELK_00_Config", "Command2");
            Passi(c, ui, e, caso).tutti();
            // Half the time the program is left through Exit; otherwise it is still open when the
            // block ends.
            if (!ui.ended() && caso.probabilita(0.5)) {
                e.passi << QStringLiteral("uscita");
                voce("Exit");
            }
        }
        assesta();
        e.dialoghi = int(ui.shown().size());
        e.erroreCopione = ui.failure();
    }
    qunsetenv("VELK_TODAY");
    qunsetenv("VELK_ANNUAL_ROOT");
    qunsetenv("VELK_PRINT_PDF");

    const Istantanea dopo = fotografa(c);
    e.difetti << fileNonInteri(c, prima, dopo);
    return e;
}

}  // namespace velk::fuzz
