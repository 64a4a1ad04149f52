"""The single list of the game's pictures: name under res/, size in pixels, themed or not.

A themed picture is drawn twice: "res/<name>" with the default palette and
"res/Theme_Christmast/<name>" with the Christmas one. Sizes follow the places
the screens put the pictures at in the 720 x 1280 design area.
"""

from collections import namedtuple

from . import glyphs as g
from . import palette as pal
from . import pictures as pic

Picture = namedtuple("Picture", "name width height themed paint")

CHRISTMAS_FOLDER = "Theme_Christmast/"

MAIN_BUTTON = (440, 110)      # 140 apart at x 360 on the menu
ROUND_BUTTON = (120, 120)     # bottom row, 165-170 apart
ANSWER = (700, 96)            # 100 apart at x 360
LIFELINE = (110, 80)          # x 80, 220, 360, 500, 640 at y 820
AVATAR = (150, 150)           # picker tiles 184 apart; scaled 1.3 in the versus round
TILE = (170, 140)             # category tiles; scaled 0.8 as the performance row's icon

_MENU = [
    Picture("background.png", 720, 1280, True, pic.background),
    Picture("huyhieu.png", 420, 300, True, pic.badge),
    Picture("moneyicon.png", 48, 48, False, pic.money_icon),
    Picture("batdau.png", *MAIN_BUTTON, True, pic.menu_button("PLAY", g.play)),
    Picture("batdau_click.png", *MAIN_BUTTON, True, pic.menu_button("PLAY", g.play, pressed=True)),
    Picture("dautruong.png", *MAIN_BUTTON, True, pic.menu_button("VERSUS", g.swords)),
    Picture("dautruong_click.png", *MAIN_BUTTON, True, pic.menu_button("VERSUS", g.swords, pressed=True)),
    Picture("xephang.png", *MAIN_BUTTON, True, pic.menu_button("LEADERBOARD", g.trophy)),
    Picture("xephang_click.png", *MAIN_BUTTON, True, pic.menu_button("LEADERBOARD", g.trophy, pressed=True)),
    Picture("btn_category.png", *MAIN_BUTTON, True, pic.menu_button("CATEGORIES", g.grid)),
    Picture("btn_category_click.png", *MAIN_BUTTON, True, pic.menu_button("CATEGORIES", g.grid, pressed=True)),
    Picture("mystery_box.png", *ROUND_BUTTON, True, pic.icon_button(g.gift)),
    Picture("moregame.png", *ROUND_BUTTON, True, pic.icon_button(g.gamepad)),
    Picture("setting.png", *ROUND_BUTTON, True, pic.icon_button(g.gear)),
    Picture("setting_click.png", *ROUND_BUTTON, True, pic.icon_button(g.gear, pressed=True)),
    Picture("share.png", *ROUND_BUTTON, True, pic.icon_button(g.share)),
    Picture("out_normal.png", 80, 80, False, pic.back_button),
    Picture("install.png", 300, 84, False, pic.install_button(False)),
    Picture("install_click.png", 300, 84, False, pic.install_button(True)),
]

_DIALOGS = [
    Picture("thongbao.png", 680, 480, True, pic.message_board),
    Picture("framebutton.png", 210, 64, True, pic.dialog_button(False)),
    Picture("framebutton_click.png", 210, 64, True, pic.dialog_button(True)),
    Picture("BtnCloserankNormal.png", 100, 100, False, pic.close_button),
    Picture("setting_dialog.png", 680, 600, True, pic.settings_board),
    Picture("sound.png", 160, 72, True, pic.switch(True)),
    Picture("mute.png", 160, 72, True, pic.switch(False)),
    Picture("setting_line.png", 560, 10, False, pic.separator),
    Picture("theme/orginal.png", 190, 130, False, pic.theme_thumbnail(pal.DEFAULT)),
    Picture("theme/noel.png", 190, 130, False, pic.theme_thumbnail(pal.CHRISTMAS)),
    Picture("ok.png", 60, 60, False, pic.check_mark),
]

_ROUND = [
    Picture("question_board.png", 680, 230, False, pic.question_board),
    Picture("answer_button.png", *ANSWER, False, pic.answer_button(pal.ANSWER_NORMAL)),
    Picture("choice_answer_button.png", *ANSWER, False, pic.answer_button(pal.ANSWER_CHOSEN)),
    Picture("right_answer_button.png", *ANSWER, False, pic.answer_button(pal.ANSWER_RIGHT)),
    Picture("ansa.png", 64, 64, False, pic.letter("A")),
    Picture("ansb.png", 64, 64, False, pic.letter("B")),
    Picture("ansc.png", 64, 64, False, pic.letter("C")),
    Picture("ansd.png", 64, 64, False, pic.letter("D")),
    Picture("line.png", 700, 10, False, pic.divider_line),
    Picture("timeframe.png", 180, 50, False, pic.clock_frame),
    Picture("clock.png", 40, 40, False, pic.clock),
    Picture("FrameTimelineQuestion.png", 522, 900, False, pic.ladder_frame),
    Picture("TimelineQuestion.png", 522, 900, False, pic.ladder),
    Picture("highlight.png", 500, 50, False, pic.highlight),
    Picture("PopupAudienceBg.png", 682, 500, False, pic.audience_board),
    Picture("barpercent.png", 300, 50, False, pic.percent_bar),
    Picture("PopupCallfamilyBg.png", 684, 460, True, pic.call_board),
    Picture("PopupConsultationteamBg.png", 684, 460, True, pic.consult_board),
]
_LIFELINES = [(1, g.people), (2, g.audience), (3, g.fifty), (4, g.phone), (5, g.stop)]
for _n, _glyph in _LIFELINES:
    _ROUND.append(Picture(f"help_{_n}.png", *LIFELINE, True, pic.lifeline(_glyph)))
    _ROUND.append(Picture(f"help_{_n}_disable.png", *LIFELINE, True, pic.lifeline(_glyph, disabled=True)))
for _n in range(1, 7):
    _ROUND.append(Picture(f"audience{_n}.png", *AVATAR, False, pic.avatar(_n)))

_VERSUS = [
    Picture("bg_board_competitor.png", 680, 420, True, pic.competitor_board),
    Picture("timnguoichoi/chonmucuoc.png", 460, 70, False, pic.ribbon("CHOOSE YOUR STAKE")),
    Picture("timnguoichoi/framedis.png", 400, 120, False, pic.stake_button(False)),
    Picture("timnguoichoi/framemoney.png", 400, 120, False, pic.stake_button(True)),
    Picture("timnguoichoi/timnguoichoi.png", 360, 100, True, pic.search_button(False)),
    Picture("timnguoichoi/timnguoichoi_dis.png", 360, 100, True, pic.search_button(True)),
    Picture("timnguoichoi/findcus.png", *AVATAR, False, pic.unknown_avatar),
    Picture("timnguoichoi/search.png", 72, 72, False, pic.magnifier),
    Picture("chonavatar.png", 682, 480, True, pic.avatar_board),
    Picture("board.png", 500, 86, False, pic.versus_panel),
    Picture("timeframe2.png", 198, 198, False, pic.versus_clock),
    Picture("3xblue.png", 150, 46, False, pic.lives(0)),
    Picture("1xred.png", 150, 46, False, pic.lives(1)),
    Picture("2xred.png", 150, 46, False, pic.lives(2)),
    Picture("3xred.png", 150, 46, False, pic.lives(3)),
]

_CATEGORY = [
    Picture("subject/intro_board.png", 680, 620, False, pic.subject_board),
    Picture("subject/info_board.png", 700, 960, False, pic.performance_board),
    Picture("subject/item.png", 540, 90, False, pic.performance_row),
    Picture("btn_performance.png", *MAIN_BUTTON, True, pic.menu_button("PERFORMANCE", g.audience)),
    Picture("btn_click_performance.png", *MAIN_BUTTON, True,
            pic.menu_button("PERFORMANCE", g.audience, pressed=True)),
]
for _key in ("geo", "sci", "his", "ent", "spo", "nat"):
    _CATEGORY.append(Picture(f"subject/btn_{_key}.png", *TILE, False, pic.category_tile(_key)))
    _CATEGORY.append(Picture(f"subject/btnclick_{_key}.png", *TILE, False, pic.category_tile(_key, chosen=True)))

_PROMO = [
    Picture("promoly/vertical_frame.png", 560, 800, False, pic.promo_frame),
    Picture("promoly/xClose.png", 64, 64, False, pic.close_button),
]

PICTURES = _MENU + _DIALOGS + _ROUND + _VERSUS + _CATEGORY + _PROMO


def files(picture):
    """The (path under res/, palette) pairs a picture is written as."""
    out = [(picture.name, pal.DEFAULT)]
    if picture.themed:
        out.append((CHRISTMAS_FOLDER + picture.name, pal.CHRISTMAS))
    return out


def by_name():
    return {p.name: p for p in PICTURES}
