"""Writes the pictures of the manifest as PNG files and draws the contact sheet."""

import os

import cairo

from . import draw as d
from . import manifest
from . import palette as pal


def render(picture, palette):
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, picture.width, picture.height)
    ctx = cairo.Context(surface)
    ctx.set_antialias(cairo.ANTIALIAS_BEST)
    picture.paint(ctx, picture.width, picture.height, palette)
    surface.flush()
    return surface


def write_pictures(out_dir):
    """Writes every picture in every theme under out_dir/res; returns {relative path: surface}."""
    written = {}
    for picture in manifest.PICTURES:
        for rel, palette in manifest.files(picture):
            path = os.path.join(out_dir, "res", rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            surface = render(picture, palette)
            surface.write_to_png(path)
            written["res/" + rel] = surface
    return written


CELL_W, CELL_H, THUMB, COLUMNS, LABEL_H = 250, 250, 210, 8, 30


def contact_sheet(surfaces, path):
    """All pictures on one page, each on a checkerboard with its path and size under it."""
    names = list(surfaces)
    rows = (len(names) + COLUMNS - 1) // COLUMNS
    header = 60
    sheet = cairo.ImageSurface(cairo.FORMAT_RGB24, COLUMNS * CELL_W, header + rows * (CELL_H + LABEL_H))
    ctx = cairo.Context(sheet)
    ctx.rectangle(0, 0, sheet.get_width(), sheet.get_height())
    d.fill_path(ctx, pal.rgb("#202028"))
    d.text(ctx, f"Quorro Mindrung assets: {len(names)} pictures", sheet.get_width() / 2, header / 2, 30,
           shadow=False)
    for i, name in enumerate(names):
        x = (i % COLUMNS) * CELL_W
        y = header + (i // COLUMNS) * (CELL_H + LABEL_H)
        _cell(ctx, surfaces[name], name, x, y)
    sheet.write_to_png(path)


def _cell(ctx, surface, name, x, y):
    w, h = surface.get_width(), surface.get_height()
    scale = min(THUMB / w, THUMB / h, 1.0)
    tw, th = w * scale, h * scale
    tx, ty = x + (CELL_W - tw) / 2, y + 10 + (THUMB - th) / 2
    d.checker(ctx, tx, ty, tw, th)
    ctx.save()
    ctx.translate(tx, ty)
    ctx.scale(scale, scale)
    ctx.set_source_surface(surface, 0, 0)
    ctx.get_source().set_filter(cairo.FILTER_BEST)
    ctx.paint()
    ctx.restore()
    themed = name.startswith("res/" + manifest.CHRISTMAS_FOLDER)
    label = name[len("res/"):].replace(manifest.CHRISTMAS_FOLDER, "X/")
    colour = pal.rgb("#ff9a9a") if themed else pal.rgb("#d8dcf0")
    size = d.fit_size(ctx, label, 15, CELL_W - 8, weight=400)
    d.text(ctx, label, x + CELL_W / 2, y + CELL_H - 12, size, colour, weight=400, shadow=False)
    d.text(ctx, f"{w} x {h}", x + CELL_W / 2, y + CELL_H + 8, 13, pal.rgb("#9a9ab0"), weight=400, shadow=False)
