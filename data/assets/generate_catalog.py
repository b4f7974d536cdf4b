#!/usr/bin/env python3
"""Writes the asset catalogue (catalog.json) and the remote source manifests.

The game ships no art: every sprite is a generated placeholder, so the catalogue only has
to carry the names the game asks for, their pixel sizes and plausible byte sizes. The name
sets below are the ids the shipped data uses (cards, characters, balls, avatars, boxes,
courts, store packs); change them here and run the script again, never edit the outputs by
hand:

    python3 data/assets/generate_catalog.py

Byte sizes: atlas textures are compressed at half a byte per pixel plus 5 % padding, loose
sprites at one byte per pixel; object templates and materials have fixed small sizes.
"""

import fnmatch
import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))

# --- the ids the shipped data uses -------------------------------------------------------

CARD_IDS = ["CleanShot", "SlowMo", "Multiplier2x", "Pistons", "Gravity", "Locked3Pts",
            "ClutchPlus10", "FreeZone", "DrDiet", "XLarge", "BlindTest", "Magnet"]
CARD_RARITIES = ["Common", "Rare", "Epic"]
CURRENCY_CARD_IDS = ["Coin", "Gem"]
BOX_RARITIES = ["Common", "Rare", "Epic", "Special", "Legendary"]
# The box picture piece of each box id: the last "_" piece with an upper-case first letter
# (with a trailing "_default" taken off first), as the sprite provider names box pictures.
# The ids are those of the shipped box configuration, so every shipped box has its pictures
# ("CommonBox" -> "CommonBox", "tutorial_box" -> "Box"); "Spalding" is the id under which an
# opened free box is shown (the game's FREE_BOX_SPRITE_NAME).
BOX_CONFIG = os.path.join(HERE, "..", "backend", "TitleData", "BoxConfig_v4.json")
FREE_BOX_SPRITE_NAME = "Spalding"


def box_piece(box_id):
    if box_id.endswith("_default"):
        box_id = box_id[:-len("_default")]
    piece = box_id[box_id.rfind("_") + 1:]
    return piece[:1].upper() + piece[1:]


def shipped_box_ids():
    with open(BOX_CONFIG, encoding="utf-8") as source:
        config = json.load(source)
    ids = [c["Id"] for c in config.get("TimedBoxConfigList", [])]
    ids += [c["Id"] for c in config.get("DefaultBoxConfigList", [])]
    ids += [config["TutorialBoxConfig"]["Id"]] if config.get("TutorialBoxConfig") else []
    ids += [c["Id"] for c in config.get("FreeBoxConfigData", {}).get("FreeBoxConfigList", [])]
    return ids


def box_parts():
    parts = []
    for box_id in shipped_box_ids() + [FREE_BOX_SPRITE_NAME]:
        piece = box_piece(box_id)
        if piece and piece not in parts:
            parts.append(piece)
    return parts


BOX_PARTS = box_parts()
BOX_SUFFIXES = [("_Small", 160, 160), ("_Medium", 256, 256), ("_Medium_Top", 256, 128),
                ("_Medium_Bottom", 256, 128), ("_Medium_Mask", 256, 256), ("_Large", 512, 512),
                ("_Large_Top", 512, 256), ("_Large_Bottom", 512, 256)]
AVATAR_IDS = ["0", "1", "2", "3"]
RATE_WORDS = ["One", "Two", "Three", "Four", "Five"]
BALL_IDS = ["0", "1", "2", "3", "4", "5"]
# Default characters first ("Baller" also stands in for an unknown character), then premium;
# then every character name the shipped character configuration (title data and the shipped
# default) gives, so each configured character has its pictures and its ball.
CHARACTER_CONFIGS = [os.path.join(HERE, "..", "backend", "TitleData", "CharacterConfig_v4.json"),
                     os.path.join(HERE, "..", "Data", "Config", "ConfigCharacter.json")]


def configured_character_names():
    names = []
    for path in CHARACTER_CONFIGS:
        with open(path, encoding="utf-8") as source:
            config = json.load(source)
        for key in ("DefaultCharacterConfigDataList", "PremiumCharacterConfigDataList"):
            names += [c["Name"] for c in config.get(key) or [] if c.get("Name")]
    return names


CHARACTERS = []
for _name in ["Baller", "Swish", "Hooper", "Blaze", "Frost", "Volt", "Nova", "Titan"] + configured_character_names():
    if _name not in CHARACTERS:
        CHARACTERS.append(_name)
EMOTIONS = ["Angry", "Crying", "EvilLaugh", "Happy", "Idle", "Panicked", "Sad", "Scared", "Sighed"]
PERIODS = ["Default", "None", "Rookie", "AllStar", "Prime", "HallOfFame"]
PACK_RARITIES = ["Common", "Rare", "Epic", "Legendary", "Draft"]
CHARACTER_RARITIES = ["Common", "Rare", "Epic", "Legendary"]
COURT_IDS = [str(n) for n in range(1, 8)]
# Blacktop court names as the sprite names carry them (spaces removed): "Harbor Yard", ...
BLACKTOP_COURTS = ["HarborYard", "SunsetCage", "OldMill"]
GOLD_PACKS = 6
GEM_PACKS = 6
LEADERBOARD_TYPES = ["Crown", "Ring", "KingsCup", "GOAT"]
LEADERBOARD_TIERS = ["Gold", "Silver", "Bronze"]
MATCH_TYPES = ["NormalMode", "Blacktop"]

REMOTE_GROUPS = {"Remote_Common", "Tutorial", "Training"} | {"Court_" + c for c in COURT_IDS}
GROUP_ORDER = (["Local_Common", "Remote_Common", "Tutorial", "Lobby", "Game"]
               + ["Court_" + c for c in COURT_IDS] + ["Training"])

TEMPLATE_BYTES = 48 * 1024
MATERIAL_BYTES = 1536


# The form each placeholder is drawn as comes from placeholders.json beside this script (the
# game reads the same table); a ball is listed as round.
with open(os.path.join(HERE, "placeholders.json"), encoding="utf-8") as _source:
    FORM_RULES = json.load(_source).get("forms", [])


def placeholder_form(name):
    for rule in FORM_RULES:
        if any(fnmatch.fnmatchcase(name, pattern) for pattern in rule["names"]):
            return rule["form"]
    return "plain"


def sprite(name, width, height):
    entry = {"name": name, "size": [width, height]}
    if placeholder_form(name) == "ball":
        entry["shape"] = "circle"
    return entry


def atlas(name, sprites):
    pixels = sum(s["size"][0] * s["size"][1] for s in sprites)
    return {"name": name, "bytes": int(math.ceil(pixels * 0.5 * 1.05)), "sprites": sprites}


def loose(name, width, height):
    entry = sprite(name, width, height)
    entry["bytes"] = width * height
    return entry


def template(name):
    return {"name": name, "bytes": TEMPLATE_BYTES}


def material(name, floats):
    return {"name": name, "bytes": MATERIAL_BYTES, "floats": floats}


def local_common():
    avatars = []
    for i in AVATAR_IDS:
        avatars.append(sprite("Image_Avatar_" + i, 256, 256))
        avatars.append(sprite("Image_Avatar_Glow_" + i, 288, 288))
        for word in RATE_WORDS:
            avatars.append(sprite("Image_Avatar_Rate_" + word + "Point_" + i, 256, 256))
    balls = []
    for i in BALL_IDS:
        balls.append(sprite("Image_Ball_Small_" + i, 96, 96))
        balls.append(sprite("Image_Ball_Medium_" + i, 192, 192))
    balls.append(sprite("Image_Ball_Stone", 128, 128))
    for c in CHARACTERS:
        balls.append(sprite("Image_" + c + "_Ball", 128, 128))
    cards = []
    for c in CARD_IDS:
        cards.append(sprite("Image_Card_" + c + "_S", 160, 200))
        cards.append(sprite("Image_Card_" + c + "_B", 320, 400))
        cards.append(sprite("Image_CardBurn_" + c, 240, 300))
    # Coins and gems among box rewards are shown as cards of the ids "Coin" and "Gem".
    for c in CURRENCY_CARD_IDS:
        cards.append(sprite("Image_Card_" + c + "_B", 320, 400))
    for r in CARD_RARITIES:
        cards.append(sprite("Image_CardBurn_Frame_" + r, 260, 320))
        cards.append(sprite("Image_CardRarity_Hint_" + r, 120, 48))
    courts = []
    for c in COURT_IDS:
        base = "Image_NormalMode_Court_" + c
        courts.append(sprite(base + "_Cup", 192, 192))
        courts.append(sprite(base + "_Background", 640, 360))
        courts.append(sprite(base + "_Mask", 640, 360))
        courts.append(sprite(base + "_Mask_NoGlow", 640, 360))
    for name in BLACKTOP_COURTS:
        courts.append(sprite("Image_Blacktop_Court_" + name + "_Large", 640, 360))
        courts.append(sprite("Image_Blacktop_Court_" + name + "_Small", 256, 144))
    boxes = [sprite("Image_Box_" + part + suffix, w, h)
             for part in BOX_PARTS for (suffix, w, h) in BOX_SUFFIXES]
    store = ([sprite("Image_StoreGoldPack_" + str(n), 256, 256) for n in range(1, GOLD_PACKS + 1)]
             + [sprite("Image_StoreGemPack_" + str(n), 256, 256) for n in range(1, GEM_PACKS + 1)])
    season = []
    for r in BOX_RARITIES:
        season.append(sprite("Image_SeasonPass_Reward_" + r + "_Bg", 320, 400))
        season.append(sprite("Image_SeasonPass_Reward_" + r + "_Banner", 320, 96))
    for r in CARD_RARITIES:
        season.append(sprite("Image_SeasonPass_Reward_" + r + "_Card", 160, 200))
    icons = [sprite(n, 96, 96) for n in [
        "Icon_Crown_Bordered_S", "Icon_Crown_Bordered_M", "Icon_Crown_Bordered_Glow",
        "Icon_Ring_S", "Icon_Ring_M", "Icon_Ring_B", "Icon_Ring_WhiteBorder_S",
        "Icon_Ring_WhiteBorder_M", "Icon_Ring_WhiteBorder_B", "Icon_Ring_WhiteBorder_Glow",
        "Icon_KingsCup", "Icon_GOAT_Ball", "Icon_Timer"]]
    # Placements 4 and below ask for the sprite with the empty word.
    for word in ["First", "Second", "Third", ""]:
        icons.append(sprite("Image_Leaderboard_Placement_" + word + "_Background", 960, 120))
    return {
        "spriteAtlases": [atlas("Atlas_Avatars", avatars), atlas("Atlas_Balls", balls),
                          atlas("Atlas_Cards", cards), atlas("Atlas_Courts", courts),
                          atlas("Atlas_Boxes", boxes), atlas("Atlas_Store", store),
                          atlas("Atlas_SeasonPass", season), atlas("Atlas_Icons", icons)],
        "sprites": [loose("Icon_Coin", 96, 96), loose("Icon_Coin_Bordered_S", 64, 64),
                    loose("Icon_Coin_Bordered_M", 128, 128), loose("Icon_Gem", 96, 96),
                    loose("Icon_Gem_Bordered_S", 64, 64), loose("Icon_Gem_Bordered_M", 128, 128),
                    loose("Image_CheckMark_Green_S", 64, 64)],
        "objectTemplates": [],
        "materials": [material("Material_Shine", {"_ShineLocation": 0.0, "_ShineRotate": 0.0,
                                                  "_ShineWidth": 0.2, "_ShineGlow": 1.0}),
                      material("Material_InverseMask", {"_StencilComp": 6.0})],
    }


def remote_common():
    atlases = []
    for c in CHARACTERS:
        atlases.append(atlas("Atlas_Character_" + c, [
            sprite("Image_" + c + "_" + e + "_" + size, px, px)
            for e in EMOTIONS for (size, px) in [("Small", 128), ("Medium", 256), ("Large", 512)]]))
    atlases.append(atlas("Atlas_Character_Periods",
                         [sprite("Image_Character_Card_" + p, 400, 560) for p in PERIODS]
                         + [sprite("Image_Character_Avatar_" + p + "_Bg", 256, 256) for p in PERIODS]))
    packs = []
    for r in PACK_RARITIES:
        packs.append(sprite("Image_Store_CharacterCardPack_" + r, 320, 420))
        packs.append(sprite("Image_CharacterCardPack_" + r, 320, 420))
        packs.append(sprite("Image_CharacterCardPack_Ripped_Top_" + r, 320, 140))
        packs.append(sprite("Image_CharacterCardPack_Ripped_Bottom_" + r, 320, 280))
    for r in CHARACTER_RARITIES:
        packs.append(sprite("Image_CharacterCardPackInfoPopup_" + r + "Card", 240, 320))
    atlases.append(atlas("Atlas_CharacterCardPacks", packs))
    boards = []
    names = [t for t in LEADERBOARD_TYPES if t != "Crown"] + [m + "_Crown" for m in MATCH_TYPES]
    for n in names:
        boards.append(sprite("Image_" + n + "_Bg", 1080, 1400))
        boards.append(sprite("Image_" + n + "_TopBg", 1080, 400))
    atlases.append(atlas("Atlas_Leaderboards", boards))
    # The season pass menu's tier rows, the reward containers of their tracks and the reward
    # widgets the containers place.
    season_pass = [template(n) for n in [
        "SeasonPassTierEntityView", "SeasonPass_Free_SingleRewardContainer",
        "SeasonPass_Premium_SingleRewardContainer", "SeasonPass_Premium_DoubleRewardContainer",
        "SeasonPass_RewardGemUI", "SeasonPass_RewardGoldUI", "SeasonPass_RewardCardUI",
        "SeasonPass_RewardBoxUI"]]
    # The leaderboard table's recycled row and the match end's animated row.
    leaderboard = [template(n) for n in ["LeaderboardRecyclingEntityView", "LeaderboardLerpAnimationEntityView"]]
    return {"spriteAtlases": atlases, "sprites": [], "objectTemplates": season_pass + leaderboard,
            "materials": []}


def tutorial():
    return {
        "spriteAtlases": [atlas("Atlas_Tutorial", [
            sprite("Image_Tutorial_Court_Background", 2048, 1152),
            sprite("Image_Tutorial_Hand", 256, 256), sprite("Image_Tutorial_Arrow", 128, 128),
            sprite("Image_Tutorial_SpeechBubble", 640, 320)])],
        "sprites": [],
        "objectTemplates": [template("TutorialView")],
        "materials": [material("Material_Tutorial_RingArc", {"_Arc2": 360.0})],
    }


def lobby():
    headers = [sprite("Image_LeaderboardRewardsTablePopup_" + tier + "_" + kind, 200, 80)
               for kind in LEADERBOARD_TYPES for tier in LEADERBOARD_TIERS]
    return {
        "spriteAtlases": [atlas("Atlas_LeaderboardRewardsTable", headers)],
        "sprites": [loose("Image_Lobby_Background", 1920, 1080)],
        "objectTemplates": [template("LobbyView"), template("NormalModeCourtView"),
                            template("BlacktopCourtView"), template("BlacktopCourtRewardView"),
                            template("CharacterItemView")],
        "materials": [],
    }


def game():
    match = [sprite("Ball", 128, 128), sprite("Hoop", 256, 96), sprite("Net", 224, 160),
             sprite("Image_Hoop_BlockHand_Green", 256, 256), sprite("Image_Hoop_BlockHand_Red", 256, 256)]
    match += [sprite("Image_LevelUp_Court_" + c, 480, 270) for c in COURT_IDS]
    return {
        "spriteAtlases": [atlas("Atlas_Match", match)],
        "sprites": [],
        "objectTemplates": [template("GameView")],
        "materials": [material("Material_RingArc", {"_Arc2": 360.0}),
                      material("Material_Net", {"_Stiffness": 0.6, "_Damping": 0.2})],
    }


def court(c):
    n = int(c)
    base = "Image_Court_" + c
    return {
        "spriteAtlases": [atlas("Atlas_Court_" + c, [
            sprite(base + "_Background", 2560, 1440), sprite(base + "_Floor", 2560, 512 + 32 * n),
            sprite(base + "_Crowd", 2560, 448 + 32 * n), sprite(base + "_Backboard", 512, 384)])],
        "sprites": [loose(base + "_Logo", 512, 512)],
        "objectTemplates": [template("GameplayView_" + c)],
        "materials": [material("Material_Court_" + c + "_Floor", {"_Brightness": round(0.9 + 0.02 * n, 2),
                                                                  "_Gloss": 0.35})],
    }


def training():
    return {
        "spriteAtlases": [atlas("Atlas_Training", [
            sprite("Image_Training_Background", 2048, 1152), sprite("Image_Training_Hoop", 256, 96),
            sprite("Image_Training_Ball", 128, 128)])],
        "sprites": [],
        "objectTemplates": [template("TrainingView")],
        "materials": [material("Material_Training_RingArc", {"_Arc2": 360.0})],
    }


def build():
    contents = {"Local_Common": local_common(), "Remote_Common": remote_common(),
                "Tutorial": tutorial(), "Lobby": lobby(), "Game": game(), "Training": training()}
    for c in COURT_IDS:
        contents["Court_" + c] = court(c)
    groups = []
    for key in GROUP_ORDER:
        group = {"key": key, "remote": key in REMOTE_GROUPS}
        group.update(contents[key])
        groups.append(group)
    return {"version": 1, "groups": groups}


KINDS = [("spriteAtlases", "SpriteAtlas"), ("sprites", "Sprite"),
         ("objectTemplates", "ObjectTemplate"), ("materials", "Material")]


def manifest(group):
    assets = []
    for member, kind in KINDS:
        for entry in group[member]:
            assets.append({"kind": kind, "name": entry["name"], "bytes": entry["bytes"]})
    return {"group": group["key"], "assets": assets}


def one_line(value):
    return json.dumps(value, separators=(", ", ": "))


def format_value(value, indent):
    """Objects and lists of objects open up; an asset or sprite record stays on one line."""
    pad = "  " * indent
    inner = "  " * (indent + 1)
    if isinstance(value, dict) and any(isinstance(v, list) and v and isinstance(v[0], dict)
                                       for v in value.values()):
        lines = [inner + json.dumps(k) + ": " + format_value(v, indent + 1) for k, v in value.items()]
        return "{\n" + ",\n".join(lines) + "\n" + pad + "}"
    if isinstance(value, list) and value and isinstance(value[0], dict):
        lines = [inner + format_value(v, indent + 1) for v in value]
        return "[\n" + ",\n".join(lines) + "\n" + pad + "]"
    return one_line(value)


def write(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(format_value(value, 0))
        out.write("\n")


def main():
    catalog = build()
    write(os.path.join(HERE, "catalog.json"), catalog)
    for group in catalog["groups"]:
        if group["remote"]:
            write(os.path.join(HERE, "remote", group["key"], "manifest.json"), manifest(group))
    for group in catalog["groups"]:
        total = sum(e["bytes"] for member, _ in KINDS for e in group[member])
        sprites = sum(len(a["sprites"]) for a in group["spriteAtlases"]) + len(group["sprites"])
        print("{0:14} {1:6} {2:10,} bytes {3:4} sprites".format(
            group["key"], "remote" if group["remote"] else "local", total, sprites))


if __name__ == "__main__":
    main()
