#!/bin/sh
# Writes the seed inputs of the fuzz targets that the test fixtures do not
# hold as files, with the independent writers the reader tests use
# (ImageMagick, the MinGW resource compiler and linker: scripts/install-deps).
# The old-table seeds are the fixtures of tests/store/data, joined as the
# xBase target reads its input: the table's length in four bytes (little
# endian), the table, then the memo file.  Run from this folder.
set -eu
here=$(pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

mkdir -p "$here/iconlibrary" "$here/pictures" "$here/xbasetable"
convert -size 16x16 xc:yellow -size 32x32 'gradient:red-blue' -size 48x48 xc:cyan sizes.ico
convert -size 32x32 'pattern:checkerboard' -colors 16 -type Palette sixteen.ico
cp sizes.ico sixteen.ico "$here/iconlibrary/"
printf 'ZEBRA ICON "sixteen.ico"\n7 ICON "sizes.ico"\n' > icons.rc
x86_64-w64-mingw32-windres --preprocessor=cat -O coff -i icons.rc -o icons.o
x86_64-w64-mingw32-ld --dll -e 0 -o "$here/iconlibrary/icons-x86_64.dll" icons.o


convert -size 24x16 'gradient:red-blue' pattern.png
convert pattern.png -type Palette palette.pcx
convert pattern.png -type TrueColor truecolour.pcx
convert pattern.png -monochrome mono.pcx
convert pattern.png -type Palette -orient TopLeft mapped.tga
convert pattern.png -type TrueColor -compress RLE -orient BottomLeft truecolour-rle.tga
convert pattern.png -colorspace Gray -type Grayscale grey.tga
cp ./*.pcx ./*.tga "$here/pictures/"

for table in empty fox vfp; do
  data="$here/../../tests/store/data/$table"
  size=$(stat -c %s "$data/QUILLRY.DBF")
  python3 -c "import struct,sys; sys.stdout.buffer.write(struct.pack('<I', $size))" > "$here/xbasetable/$table.bin"
  cat "$data/QUILLRY.DBF" "$data/QUILLRY.FPT" >> "$here/xbasetable/$table.bin"
done

# Other programs' diaries, written as they write them (tests/migrate/data/
# make_sources.py: RedNotebook's own storage code), each behind the byte
# that chooses its reader in fuzz_importers.
mkdir -p "$here/importers"
python3 "$here/../../tests/migrate/data/make_sources.py" sources
seed() { { printf "\\$(printf '%03o' "$1")"; cat "$2"; } > "$here/importers/$3"; }
seed 24 sources/rednotebook/2024-03.txt rednotebook-month
seed 1 sources/jrnl.json jrnl.json
seed 2 sources/journal.txt jrnl.txt
seed 3 sources/minidiary.json minidiary.json
unzip -o -q sources/dayone.zip Journal.json -d dayone
seed 4 dayone/Journal.json dayone.json
seed 5 sources/dayone.zip dayone.zip
python3 -c 'import sys, yaml; print(yaml.safe_load(open(sys.argv[1]))[5]["text"])' \
  sources/rednotebook/2024-03.txt > txt2tags.txt
seed 6 txt2tags.txt txt2tags
seed 7 sources/obsidian/2024-03-13.md obsidian.md
