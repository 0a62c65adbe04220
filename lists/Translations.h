// The program's translations and Qt's own, for the user's languages.
#pragma once

#include <QList>
#include <QLocale>
#include <QStringList>

class QTranslator;

// The program's translations and Qt's own, for the user's languages as Qt reports them
// (LANGUAGE honoured), so that the window, its messages and Qt's dialogs, and the command
// line, speak them. A right-to-left language mirrors the window.
class TTranslations {
public:
    TTranslations() = default;
    ~TTranslations();
    TTranslations(const TTranslations &) = delete;
    TTranslations &operator=(const TTranslations &) = delete;

    // Installs the translations for `locale`'s languages, replacing any loaded before.
    // English stands behind every language for the forms of its plural texts.
    void Load(const QLocale &locale = QLocale());
    void Unload();

    // Where the program's .qm files are looked for: beside the installed program, and in
    // the build tree.
    static QStringList Folders();
    // One of the program's texts in the user's language, where no application object
    // exists yet (nor can be made: the desktop is not there).
    static QString TranslateEarly(const char *context, const char *text);
    // The languages the program is translated into, by the names of its files.
    static QStringList Languages();

private:
    QList<QTranslator *> FInstalled;
};
