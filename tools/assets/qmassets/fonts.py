"""Copies the shipped fonts from Debian's font packages, each with its licence."""

import os
import shutil

# (name in assets/fonts, source file, licence parts joined into <name>.LICENSE)
FONTS = (
    ("TCCB.TTF", "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Bold.ttf",
     ("/usr/share/doc/fonts-roboto-unhinted/copyright", "/usr/share/common-licenses/Apache-2.0")),
    ("DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
     ("/usr/share/doc/fonts-dejavu-core/copyright",)),
)


def licence_name(font_name):
    return os.path.splitext(font_name)[0] + ".LICENSE"


def install(out_dir):
    folder = os.path.join(out_dir, "fonts")
    os.makedirs(folder, exist_ok=True)
    for name, source, licences in FONTS:
        shutil.copyfile(source, os.path.join(folder, name))
        with open(os.path.join(folder, licence_name(name)), "w", encoding="utf-8") as out:
            out.write(f"{name} is {os.path.basename(source)} from Debian, unchanged.\n\n")
            for part in licences:
                with open(part, encoding="utf-8") as text:
                    out.write(text.read().rstrip() + "\n\n")
