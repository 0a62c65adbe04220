// The command line's output: results on standard output, failures on standard error, and on
// a terminal one status line redrawn in place.
#pragma once

#include <QString>

class TConsole {
public:
    // Looks at where standard output and standard error go.
    TConsole();

    // Whether standard output is a terminal: then a status line is redrawn rather than a
    // line written per file.
    bool Terminal() const { return FTerminal; }
    // Whether standard output's reader has gone (a pipe closed).
    bool Closed() const { return FClosed; }

    // A line on standard output; false once nobody reads it any more.
    bool Out(const QString &line);
    // A line on standard error.
    void Err(const QString &line);
    // The status line, on a terminal only, cut to the terminal's width: `fixed` whole where
    // it can be, `name` shortened from its start to fit.
    void Status(const QString &before, const QString &name, const QString &after);
    void ClearStatus();

    // The columns a text takes on a terminal.
    static int Columns(const QString &text);
    // `text` cut from its start with "…" to at most `columns` columns.
    static QString ElideStart(const QString &text, int columns);

private:
    bool Write(int fd, const QByteArray &bytes);
    int Width() const;

    bool FTerminal = false;
    bool FErrorsOnTerminal = false;
    bool FClosed = false;
    QByteArray FStatus; // as drawn, empty for none
};
