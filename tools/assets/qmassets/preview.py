"""Screen mock-ups for review: the pictures composed at the places the screens use.

Positions are design units (720 x 1280, origin bottom left, y up) and nodes are
centred on their position unless an anchor is given, as in the game. Labels are
stand-ins drawn with the same sizes, so overlaps and gaps show before the game
code exists.
"""

import math
import os

import cairo

from . import draw as d
from . import palette as pal

W, H = 720, 1280
SYSTEM_FONT = "DejaVu Sans"


class Screen:
    def __init__(self, surfaces, theme):
        self.surfaces = surfaces
        self.theme = theme
        self.target = cairo.ImageSurface(cairo.FORMAT_RGB24, W, H)
        self.ctx = cairo.Context(self.target)

    def path(self, name):
        if self.theme.theme_id == 1 and ("res/Theme_Christmast/" + name[4:]) in self.surfaces:
            return "res/Theme_Christmast/" + name[4:]
        return name

    def size(self, name):
        s = self.surfaces[self.path(name)]
        return s.get_width(), s.get_height()

    def image(self, name, x, y, scale=1.0, rotation=0.0, anchor=(0.5, 0.5), alpha=1.0):
        """Draws a picture with its anchor at (x, y); returns its bottom-left corner (unscaled parents only)."""
        s = self.surfaces[self.path(name)]
        w, h = s.get_width(), s.get_height()
        ctx = self.ctx
        ctx.save()
        ctx.translate(x, H - y)
        ctx.rotate(math.radians(rotation))
        ctx.scale(scale, scale)
        ctx.translate(-w * anchor[0], -h * (1 - anchor[1]))
        ctx.set_source_surface(s, 0, 0)
        ctx.paint_with_alpha(alpha)
        ctx.restore()
        return x - w * anchor[0] * scale, y - h * anchor[1] * scale

    def label(self, text, x, y, size, font="Roboto", width=None, colour=pal.WHITE, anchor_x=0.5):
        old = d.FONT_FAMILY
        d.FONT_FAMILY = font
        tw = width or d.text_size(self.ctx, text, size)[0]
        d.text(self.ctx, text, x + tw * (0.5 - anchor_x), H - y, size, colour, width=width, shadow=False)
        d.FONT_FAMILY = old

    def button(self, name, x, y, title, size, scale=1.0):
        self.image(name, x, y, scale=scale)
        self.label(title, x, y, size * scale, font=SYSTEM_FONT)

    def dim(self):
        self.ctx.rectangle(0, 0, W, H)
        d.fill_path(self.ctx, (0, 0, 0, 170 / 255))

    def save(self, path):
        self.target.write_to_png(path)


def menu(s):
    s.image("res/background.png", 360, 640)
    s.image("res/moneyicon.png", 260, 1180)
    s.label("MONEY: 1,234,567", 290, 1180, 30, anchor_x=0)
    s.image("res/huyhieu.png", 360, 946)
    for name, y in (("batdau", 660), ("dautruong", 520), ("xephang", 380), ("btn_category", 240)):
        s.image(f"res/{name}.png", 360, y)
    for name, x in (("mystery_box", 110), ("moregame", 280), ("setting", 450), ("share", 615)):
        s.image(f"res/{name}.png", x, 100)


def _round_common(s, badge=True):
    s.image("res/background.png", 360, 640)
    if badge:
        s.image("res/huyhieu.png", 360, 1070)
    s.image("res/question_board.png", 360, 650)
    s.label("Which planet is known as the Red Planet because of its dusty surface?", 360, 650, 34,
            font=SYSTEM_FONT, width=500)
    states = ("answer_button", "choice_answer_button", "right_answer_button", "answer_button")
    for i, (y, state) in enumerate(zip((460, 360, 260, 160), states)):
        bx, by = s.image(f"res/{state}.png", 360, y)
        s.image(f"res/ans{'abcd'[i]}.png", bx + 125, by + (52 if i == 3 else 50))
        s.label(("Mars", "Venus", "A very long answer text here", "Saturn")[i], 360, y, 32, font=SYSTEM_FONT)
    s.image("res/line.png", 355, 820)
    for n, x, used in ((3, 80, False), (4, 220, True), (2, 360, False), (1, 500, False), (5, 640, False)):
        s.image(f"res/help_{n}{'_disable' if used else ''}.png", x, 820)
    bx, by = s.image("res/timeframe.png", 360, 540)
    s.image("res/clock.png", bx + 60, by + 25)
    s.label("27", bx + 120, by + 25, 30, font=SYSTEM_FONT)


def round_screen(s):
    _round_common(s)


def ladder_screen(s):
    _round_common(s)
    fx, fy = s.image("res/FrameTimelineQuestion.png", 261, 700)
    s.image("res/highlight.png", fx + 261, fy + 70 + 54 * 6)
    s.image("res/TimelineQuestion.png", fx + 261, fy + 450)


def versus_screen(s):
    _round_common(s, badge=False)
    ax, ay = s.image("res/board.png", 390, 937)
    bx, by = s.image("res/board.png", 358, 1222)
    s.label("4", ax + 430, ay + 41, 40, font=SYSTEM_FONT)
    s.label("3", bx + 60, by + 41, 40, font=SYSTEM_FONT)
    s.image("res/1xred.png", ax + 250, ay + 45)
    s.image("res/3xblue.png", bx + 245, by + 45)
    s.image("res/audience3.png", 160, 970, scale=1.3)
    s.image("res/audience5.png", 560, 1192)
    tx, ty = s.image("res/timeframe2.png", 360, 1080)
    s.label("75", tx + 99, ty + 102, 40, font=SYSTEM_FONT)


def stake_screen(s):
    s.image("res/background.png", 360, 640)
    bx, by = s.image("res/bg_board_competitor.png", 360, 990)
    s.image("res/moneyicon.png", bx + 230, by + 360)
    s.label("MONEY: 45,000", bx + 280, by + 360, 30, anchor_x=0)
    s.image("res/audience2.png", bx + 130, by + 200)
    s.image("res/timnguoichoi/findcus.png", bx + 540, by + 200)
    s.image("res/timnguoichoi/search.png", bx + 540, by + 180)
    s.image("res/timnguoichoi/chonmucuoc.png", 360, 640)
    for amount, y, chosen in (("10,000", 490, True), ("30,000", 330, False), ("80,000", 170, False)):
        s.button(f"res/timnguoichoi/{'framemoney' if chosen else 'framedis'}.png", 360, y, amount, 50)
    s.image("res/timnguoichoi/timnguoichoi.png", 360, 780)
    s.image("res/out_normal.png", 50, 1230)


def avatar_screen(s):
    stake_screen(s)
    s.dim()
    bx, by = s.image("res/chonavatar.png", 360, 640)
    for n, (x, y) in enumerate(((157, 298), (341, 298), (525, 298), (157, 130), (341, 130), (525, 130)), 1):
        s.image(f"res/audience{n}.png", bx + x, by + y)


def category_screen(s):
    s.image("res/background.png", 360, 640)
    bw, bh = s.size("res/subject/intro_board.png")
    bx, by = s.image("res/subject/intro_board.png", 360, 1180, anchor=(0.5, 1))
    s.label("Choose a Cateory", bx + bw / 2, by + bh - 80, 50, width=400)
    keys = ("geo", "sci", "his", "ent", "spo", "nat")
    spots = ((1, 4), (3, 4), (5, 4), (1, 2), (3, 2), (5, 2))
    for i, (key, (col, row)) in enumerate(zip(keys, spots)):
        name = f"res/subject/{'btnclick' if i == 4 else 'btn'}_{key}.png"
        s.image(name, bx + bw / 6 * col, by + bh / 6 * row - 30)
    start_y = 1180 - bh - 100
    s.image("res/batdau.png", 360, start_y)
    s.image("res/btn_performance.png", 360, start_y - s.size("res/batdau.png")[1] - 20)
    s.image("res/out_normal.png", 50, 1230)


def message_dialog(s):
    menu(s)
    s.dim()
    bw, bh = s.size("res/thongbao.png")
    bx, by = s.image("res/thongbao.png", 360, 640)
    s.label("You've got 150,000 $. Are you sure that you want stop game from here?", bx + bw / 2,
            by + bh - 200, 40, font=SYSTEM_FONT, width=400)
    s.button("res/framebutton.png", bx + bw * 0.3, by + 80, "Make Money", 30, scale=1.2)
    s.button("res/framebutton.png", bx + bw * 0.7, by + 80, "Exit", 30, scale=1.2)


def audience_dialog(s):
    _round_common(s)
    s.dim()
    bx, by = s.image("res/PopupAudienceBg.png", 360, 640)
    for x, share in zip((143, 275, 407, 539), (12, 61, 20, 7)):
        bw, _ = s.size("res/barpercent.png")
        s.ctx.save()
        cx, cy = bx + x, H - (by + 250)
        s.ctx.rectangle(cx - 30, cy + bw / 2 - bw * share / 100, 60, bw * share / 100)
        s.ctx.clip()
        s.image("res/barpercent.png", bx + x, by + 250, rotation=-90)
        s.ctx.restore()
    s.button("res/framebutton.png", 360, 240, "OKIE", 30, scale=3)


def call_dialog(s):
    _round_common(s)
    s.dim()
    bx, by = s.image("res/PopupCallfamilyBg.png", 360, 640)
    for n, (x, y) in ((1, (170, 299)), (4, (342, 229)), (2, (512, 299))):
        s.image(f"res/audience{n}.png", bx + x, by + y)
    s.label("Answer is ... B", bx + 340, by + 70, 30, font=SYSTEM_FONT)
    s.button("res/framebutton.png", 360, 240, "OKIE", 30, scale=3)


def settings_dialog(s):
    menu(s)
    s.dim()
    bw, bh = s.size("res/setting_dialog.png")
    bx, by = s.image("res/setting_dialog.png", 360, 640)
    s.label("Sound", bx + bw / 2 - 240, by + bh - 230, 40)
    s.image("res/sound.png", bx + bw / 2, by + bh - 230)
    s.image("res/setting_line.png", bx + bw / 2, by + bh - 290)
    s.label("Theme", bx + bw / 2 - 240, by + bh - 320, 40)
    ty = int(bh - 410)
    s.image("res/theme/orginal.png", bx + 300, by + ty)
    s.image("res/theme/noel.png", bx + 525, by + ty)
    s.image("res/ok.png", bx + 375 + 225 * s.theme.theme_id, by + ty - 80)
    s.image("res/BtnCloserankNormal.png", bx + bw - 20, by + bh - 10, scale=0.5)


def performance_dialog(s):
    category_screen(s)
    s.dim()
    bw, bh = s.size("res/subject/info_board.png")
    bx, by = s.image("res/subject/info_board.png", 360, 640)
    title_y = bh - 80
    s.label("Your Category Performance", bx + bw / 2, by + title_y, 40)
    rw, rh = s.size("res/subject/item.png")
    tile_w, _ = s.size("res/subject/btn_geo.png")
    for i, (key, score, pct) in enumerate((("geo", "12,000", 24), ("sci", "101K", 100), ("his", "0", 0),
                                           ("ent", "2,400", 5), ("spo", "48,000", 96), ("nat", "600", 1))):
        ry = title_y - 150 - i * (rh + 40)
        rx, rby = s.image("res/subject/item.png", bx + bw / 2, by + ry)
        s.image(f"res/subject/btn_{key}.png", rx + 10, rby + rh / 2, scale=0.8)
        barw, _ = s.size("res/barpercent.png")
        s.ctx.save()
        s.ctx.rectangle(rx + tile_w / 2, 0, barw * pct / 100, H)
        s.ctx.clip()
        s.image("res/barpercent.png", rx + tile_w / 2, rby + rh / 2, anchor=(0, 0.5))
        s.ctx.restore()
        s.label(score, rx + rw - 10, rby + rh / 2, 40, anchor_x=1)
    s.image("res/promoly/xClose.png", bx + bw - 20, by + bh - 10)


def promo_dialog(s):
    menu(s)
    s.dim()
    bw, bh = s.size("res/promoly/vertical_frame.png")
    s.ctx.rectangle(360 - 250, H - 640 - 350, 500, 700)
    d.fill_path(s.ctx, d.vgrad(H - 990, H - 290, pal.rgb("#ff8a00"), pal.rgb("#ff2d75")))
    s.label("HOUSE AD", 360, 640, 60)
    bx, by = s.image("res/promoly/vertical_frame.png", 360, 640)
    s.image("res/promoly/xClose.png", bx + bw - 20, by + bh - 10)


SCREENS = (menu, round_screen, ladder_screen, versus_screen, stake_screen, avatar_screen, category_screen,
           message_dialog, audience_dialog, call_dialog, settings_dialog, performance_dialog, promo_dialog)


def write_all(surfaces, folder):
    os.makedirs(folder, exist_ok=True)
    for theme in pal.THEMES:
        for make in SCREENS:
            screen = Screen(surfaces, theme)
            make(screen)
            screen.save(os.path.join(folder, f"{make.__name__}-theme{theme.theme_id}.png"))
