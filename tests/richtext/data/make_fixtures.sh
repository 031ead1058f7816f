#!/bin/sh
# Makes the RTF fixtures of lists, tables and footnotes from the sources
# beside this script, written by LibreOffice and AbiWord (Debian 12).  The
# results are committed, so the tests never depend on running this.
#   tests/richtext/data/make_fixtures.sh
set -eu
cd "$(dirname "$0")"
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT

libreoffice() { # source, result
    out=$(mktemp -d)
    case "$1" in
    *.html) filter='--infilter=HTML (StarWriter)' ;;
    *) filter='--infilter=OpenDocument Text Flat XML' ;;
    esac
    soffice -env:UserInstallation="file://$profile" --headless "$filter" \
        --convert-to rtf --outdir "$out" "sources/$1" >/dev/null
    mv "$out"/*.rtf "$2"
    rm -rf "$out"
}

abiword_rtf() { # source, result
    abiword --to=rtf -o "$2" "sources/$1"
}

libreoffice lists.html libreoffice-lists.rtf
abiword_rtf lists.html abiword-lists.rtf
libreoffice tables.html libreoffice-tables.rtf
abiword_rtf tables.html abiword-tables.rtf
abiword_rtf cell-list.html abiword-cell-list.rtf
libreoffice notes.fodt libreoffice-notes.rtf
