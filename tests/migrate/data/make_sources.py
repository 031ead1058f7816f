#!/usr/bin/python3
"""Diaries of other programs, written as those programs write them.

make_sources.py OUT makes in OUT:
  rednotebook/      a data folder written by RedNotebook's own storage code
                    (the Debian package rednotebook): formatting, categories,
                    picture links (one with a width), and a month file that
                    is no YAML
  jrnl.json         jrnl's JSON export (two entries on one date, tags, star)
  journal.txt       jrnl's text journal
  jrnl-folder/      jrnl's folder journal, YYYY/MM/DD.txt
  dayone.zip        a Day One JSON export: Journal.json and photos/<md5>.jpeg,
                    one entry whose photo is missing from the zip
  minidiary.json    Mini Diary's JSON export
  obsidian/         daily notes YYYY-MM-DD.md with front matter tags and a
                    wiki embed of a picture in attachments/
  logseq/           journals/YYYY_MM_DD.md with a picture in assets/
The pictures are drawn by ImageMagick.
"""
import hashlib
import json
import os
import subprocess
import sys
import zipfile

out = os.path.abspath(sys.argv[1])
os.makedirs(out, exist_ok=True)


def picture(path, colour, kind):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    subprocess.run(["convert", "-size", "40x20", "xc:" + colour, kind + ":" + path], check=True)


# --- RedNotebook, through its own storage module
sys.path.insert(0, "/usr/share/rednotebook")
from rednotebook import storage  # noqa: E402
from rednotebook.data import Month  # noqa: E402

rn = os.path.join(out, "rednotebook")
os.makedirs(rn, exist_ok=True)
picture(os.path.join(out, "pictures", "sea.png"), "#2060c0", "png")
march = Month(2024, 3)
day = march.get_day(5)
day.text = (
    "= A walk =\n"
    "**Bold** and //italic// and __underlined__ and --struck-- and ``code``.\n"
    "- the pier\n"
    "- the lighthouse\n"
    '[""' + os.path.join(out, "pictures", "sea") + '"".png]\n'
    "[The harbour http://example.org/harbour]"
)
day.content["Mood"] = {"Good": None}
# Tags are categories without entries.
day.content["walk"] = None
day.content["sea"] = None
march.get_day(6).text = "Second day: only text."
april = Month(2024, 4)
# A picture with a width, as RedNotebook's Insert Picture writes it.
picture(os.path.join(out, "pictures", "blue.jpg"), "#2040c0", "jpeg")
april.get_day(1).text = "April's one day.\n" '[""' + os.path.join(out, "pictures", "blue") + '"".jpg?50]'

for month in (march, april):
    month.edited = True
storage.save_months_to_disk({(2024, 3): march, (2024, 4): april}, rn, exit_imminent=True)
with open(os.path.join(rn, "2024-05.txt"), "w") as broken:
    broken.write("1: {text: 'fine'}\n2: [unclosed\n")

# --- jrnl (its JSON export and text formats)
jrnl = {
    "tags": {"@walk": 1},
    "entries": [
        {"title": "Evening.", "body": "Tea with **Ann**.", "date": "2024-03-05", "time": "19:45",
         "tags": [], "starred": False},
        {"title": "Morning run.", "body": "Five km along the @walk path.", "date": "2024-03-05",
         "time": "07:10", "tags": ["@walk"], "starred": True},
        {"title": "Only a title.", "body": "", "date": "2024-03-07", "time": "12:00", "tags": [],
         "starred": False},
    ],
}
with open(os.path.join(out, "jrnl.json"), "w") as f:
    json.dump(jrnl, f, indent=4)
text_journal = (
    "[2024-03-05 07:10] Morning run. Five km along the path.\n"
    "Second line of the body.\n"
    "\n"
    "[2024-03-05 07:10 PM] Evening note\n"
    "\n"
    "[2024-03-08 09:00] Another day @work\n"
)
with open(os.path.join(out, "journal.txt"), "w") as f:
    f.write(text_journal)
os.makedirs(os.path.join(out, "jrnl-folder", "2024", "03"), exist_ok=True)
with open(os.path.join(out, "jrnl-folder", "2024", "03", "09.txt"), "w") as f:
    f.write("[2024-03-09 10:30] Folder entry. With a body.\n")

# --- Day One: a JSON export in a zip
photo = os.path.join(out, "work", "photo.jpeg")
picture(photo, "#c04020", "jpeg")
with open(photo, "rb") as f:
    photo_bytes = f.read()
md5 = hashlib.md5(photo_bytes).hexdigest()
dayone = {
    "metadata": {"version": "1.0"},
    "entries": [
        {"uuid": "A1B2C3D4E5F60718293A4B5C6D7E8F90", "creationDate": "2024-03-05T23:30:00Z",
         "timeZone": "Europe/Berlin",
         "text": "# Late\n\nAfter midnight in Berlin: *still* the 6th there.\n\n![](dayone-moment://PHOTO1)",
         "tags": ["night"], "starred": False,
         "photos": [{"identifier": "PHOTO1", "md5": md5, "type": "jpeg"}]},
        {"uuid": "0F1E2D3C4B5A69788796A5B4C3D2E1F0", "creationDate": "2024-03-10T08:00:00Z",
         "timeZone": "America/New_York",
         "text": "Early in New York, still the 10th.\n\n![](dayone-moment://GONE)",
         "tags": [], "starred": True,
         "photos": [{"identifier": "GONE", "md5": "0" * 32, "type": "jpeg"}]},
    ],
}
with zipfile.ZipFile(os.path.join(out, "dayone.zip"), "w", zipfile.ZIP_DEFLATED) as z:
    z.writestr("Journal.json", json.dumps(dayone, indent=2))
    z.writestr("photos/%s.jpeg" % md5, photo_bytes)

# --- Mini Diary
minidiary = {
    "metadata": {"application": "Mini Diary", "version": "3.3.0", "dateUpdated": "2024-03-12T10:00:00.000Z"},
    "entries": {
        "2024-03-11": {"dateUpdated": "2024-03-11T20:00:00.000Z", "title": "A title",
                       "text": "Some **bold** text.\n\n- one\n- two"},
        "2024-03-12": {"dateUpdated": "2024-03-12T20:00:00.000Z", "title": "", "text": "No title here."},
    },
}
with open(os.path.join(out, "minidiary.json"), "w") as f:
    json.dump(minidiary, f, indent=2)

# --- Obsidian-style and Logseq-style daily notes
obsidian = os.path.join(out, "obsidian")
picture(os.path.join(obsidian, "attachments", "boat.png"), "#20a040", "png")
os.makedirs(os.path.join(obsidian, ".obsidian"), exist_ok=True)
with open(os.path.join(obsidian, "2024-03-13.md"), "w") as f:
    f.write("---\ntags: [sail, harbour]\n---\n## Sailing\n\nA ~~calm~~ windy day.\n\n"
            "| Boat | Knots |\n|---|---|\n| Ann | 6 |\n\n![[boat.png]]\n")
with open(os.path.join(obsidian, "Ideas.md"), "w") as f:
    f.write("Not a daily note.\n")
logseq = os.path.join(out, "logseq")
picture(os.path.join(logseq, "assets", "kite_1.png"), "#a0a020", "png")
os.makedirs(os.path.join(logseq, "journals"), exist_ok=True)
with open(os.path.join(logseq, "journals", "2024_03_14.md"), "w") as f:
    f.write("- Flew a kite\n\t- it was `red`\n- ![kite](../assets/kite_1.png)\n")
