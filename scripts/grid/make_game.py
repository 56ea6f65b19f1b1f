#!/usr/bin/env python3
"""Writes the power-grid game's content: the scene "GameZivur" with its three boards, the
game's view template (menu, in-game screen, panels, best results, how-to-play, tutorial) and
the developer harness scene.

  python3 scripts/grid/make_game.py
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2] / "content"
TEMPLATES = ROOT / "resources/Templates/Grid"
UNIT_TO_KM = 0.02  # a board unit is 20 m: a 0.4 kV line reaches 50 units, a 22 kV line 750
TOP_BAR = 64       # canvas units of the in-game top bar (the game screen's back button sits in it)

DARK = "#2b2f36"
PANEL = "#f7f3e8"
INK = "#2b2f36"
ACCENT = "#2f6fd6"

# ----------------------------------------------------------------------------- boards


def node(template, name, at, **extra):
    data = json.loads((TEMPLATES / (template + ".json")).read_text(encoding="utf-8"))
    data["name"] = name
    data["transform"]["position"] = [at[0], at[1], 0]
    if "fields" in extra:  # this board's node differs from its template
        next(c for c in data["components"] if c["type"] == "Node").update(extra["fields"])
    if "info" in extra:
        label, text, voltage = extra["info"]
        data["components"].append({"type": "InfoPanelData", "Label": label, "Text": text, "Voltage": voltage})
    return data


def info_sign(name, at, label, text, voltage):
    return {
        "name": name,
        "transform": {"position": [at[0], at[1], 0], "scale": [14, 14, 14]},
        "components": [
            {"type": "InfoPanelData", "Label": label, "Text": text, "Voltage": voltage},
            {"type": "BoxCollider", "size": [1, 1, 1]},
            {"type": "MeshFilter", "mesh": {"primitive": "sphere", "radius": 0.5}},
            {"type": "MeshRenderer", "materials": ["Materials/Grid/Info"]},
        ],
    }


def obstacle(name, at, size, label):
    return {
        "name": name,
        "tag": "LineObstacle",
        "transform": {"position": [at[0], at[1], 0]},
        "components": [
            {"type": "BoxCollider", "size": [size[0], size[1], 4]},
            {"type": "MeshFilter", "mesh": {"primitive": "box", "size": [size[0], size[1], 2]}},
            {"type": "MeshRenderer", "materials": ["Materials/Grid/" + label]},
        ],
    }


def rebase(value, prefix):
    """Template references ("./Child") as paths from the top of the scene file."""
    if isinstance(value, str) and value.startswith("./"):
        return prefix + value[1:]
    if isinstance(value, dict):
        return {k: rebase(v, prefix) for k, v in value.items()}
    if isinstance(value, list):
        return [rebase(v, prefix) for v in value]
    return value


def board(plan_id, size, nodes, tutorial=False, min_distance=150):
    nodes = [dict(n, components=rebase(n["components"], "Board_%s/%s" % (plan_id, n["name"]))) for n in nodes]
    return {
        "name": "Board_" + plan_id,
        "transform": {"position": [0, 0, 0]},
        "components": [
            {"type": "GamePlan", "gamePlanId": plan_id, "minCameraDistance": min_distance,
             "topStripOffset": TOP_BAR, "unitToKm": UNIT_TO_KM, "tutorial": tutorial},
            {"type": "BoxCollider", "center": [0, 0, 2], "size": [size[0], size[1], 1]},
        ],
        "children": [{
            "name": "Ground",
            "transform": {"position": [0, 0, 3]},
            "components": [
                {"type": "MeshFilter", "mesh": {"primitive": "box", "size": [size[0], size[1], 1]}},
                {"type": "MeshRenderer", "materials": ["Materials/Grid/Ground"], "castShadows": False},
            ],
        }] + nodes,
    }


LEVELS = [
    board("level1", (640, 420), [
        node("NodeSource110kV", "Zdroj", (-250, 120)),
        node("NodeAccess22kV", "Pila", (40, 150)),
        node("NodeAccess04kV", "Vesnice", (240, -130)),
        info_sign("Info", (-250, -20), "Rozvodna 110 kV",
                  "Z rozvodny vede vedení 110 kV. Vysoké napětí přenáší elektřinu na velké vzdálenosti s malými "
                  "ztrátami. Transformátor 110/22 kV napětí sníží pro rozvod po kraji.", 2),
    ], tutorial=True),
    board("level2", (900, 600), [
        node("NodeSource110kV", "Zdroj", (-380, 220)),
        node("NodeAccess22kV", "Mlekarna", (-100, -200)),
        node("NodeAccess22kV", "Nemocnice", (250, 230)),
        node("NodeAccess04kV", "Domy1", (330, -180)),
        node("NodeAccess04kV", "Domy2", (380, -240)),
        node("NodeAccess04kV", "Skola", (-320, -40)),
        info_sign("Info", (0, 20), "Městečko",
                  "Velcí odběratelé, jako mlékárna nebo nemocnice, berou elektřinu přímo z vedení 22 kV. Domy a škola "
                  "potřebují 0,4 kV – postavte jim transformátor co nejblíž.", 1),
    ]),
    board("level3", (1200, 800), [
        # The steelworks is supplied only by two lines from the source that share no joint.
        node("NodeSource110kV", "Zdroj", (-520, 320), fields={"IndependentBranchSplitter": True}),
        node("NodeAccess110kV", "Ocelarna", (480, 300), fields={
            "RequiresIndependentBranch": True,
            "Description": "Ocelárna – odběratel 110 kV, který nesmí zůstat bez proudu. Elektřinu má, jen když k ní "
                           "ze zdroje vedou dvě na sobě nezávislá vedení, každé jinou cestou přes jiné body."}),
        node("NodeAccess22kV", "Sklady", (420, -300)),
        node("NodeAccess22kV", "Nadrazi", (-300, -320)),
        node("NodeAccess04kV", "Sidliste", (60, -40)),
        node("NodeAccess04kV", "Obchody", (110, -10)),
        obstacle("Rybnik", (-60, 160), (220, 160), "Water"),
        obstacle("Les", (200, -200), (160, 240), "Forest"),
        info_sign("Info", (-420, 0), "Průmyslová zóna",
                  "Ocelárna odebírá přímo 110 kV a výpadek si nemůže dovolit: potřebuje dvě nezávislá vedení ze "
                  "zdroje, každé jinou cestou. Vedení nesmí vést přes rybník ani les – obejděte je spojovacími body.",
                  2),
    ], min_distance=180),
]


def scene():
    factory = json.loads((TEMPLATES / "TemplateFactory.json").read_text(encoding="utf-8"))
    return {"objects": [
        {
            "name": "Board Camera",
            "tag": "MainCamera",
            "transform": {"position": [0, 0, -500]},
            "components": [
                {"type": "Camera", "orthographic": True, "orthographicSize": 300, "nearClipPlane": 1,
                 "farClipPlane": 1000, "clearFlags": "SolidColor", "backgroundColor": "#3d5a2a"},
                {"type": "GameZivurCamera"},
            ],
        },
        {
            "name": "Sun",
            "transform": {"rotation": [30, 20, 0]},
            "components": [{"type": "Light", "lightType": "Directional", "intensity": 1.1, "shadows": False}],
        },
        factory,
    ] + LEVELS}


# ----------------------------------------------------------------------------- view


def rect(anchor_min=(0, 0), anchor_max=(1, 1), pivot=(0.5, 0.5), pos=(0, 0), size=(0, 0)):
    return {"type": "RectTransform", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
            "pivot": list(pivot), "anchoredPosition": list(pos), "sizeDelta": list(size)}


def ui(name, transform, components=(), children=(), active=True):
    data = {"name": name, "layer": "UI", "transform": transform, "components": list(components),
            "children": list(children)}
    if not active:
        data["active"] = False
    return data


def fit_size(width, height=0):
    """Lays a rectangle out at least `width` x `height` units, shrinking it where there is less room."""
    return {"type": "MinimumSizeScaler", "minWidth": width, "minHeight": height}


def image(color, raycast=True):
    data = {"type": "Image", "color": color}
    if not raycast:
        data["raycastTarget"] = False
    return data


def text(value, size=22, color=INK, align=4, style=None):
    data = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align}
    if style:
        data["fontStyle"] = style
    return data


def label(name, transform, value, size=22, color=INK, align=4, style=None):
    return ui(name, transform, [text(value, size, color, align, style)])


def button(name, transform, caption, target, message, argument=None, color=ACCENT, size=22):
    binding = {"target": target, "message": message}
    if argument is not None:
        binding["argument"] = argument
    return ui(name, transform, [image(color), {"type": "Button", "onClick": [binding]}],
              [label("Text", rect(), caption, size, "#ffffff", 4, 1)])


ROOT_NAME = "GameZivur"
PREFIX = ["."]  # the view's path from the top level of the file it is written into


def path(*parts):
    return "/".join(PREFIX + list(parts))


def menu_screen():
    levels = [("level1", "1. úroveň – Vesnice"), ("level2", "2. úroveň – Městečko"),
              ("level3", "3. úroveň – Průmyslová zóna")]
    # The buttons in one block below the subtitle, shrunk to fit a narrow screen.
    buttons = [button("Level%d" % (i + 1), rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -30 - 74 * i), (420, 60)), caption,
                      path("Menu"), "OpenLevel", plan) for i, (plan, caption) in enumerate(levels)]
    buttons.append(button("HowToPlay", rect((0.5, 1), (0.5, 1), (0.5, 1), (-107, -260), (206, 56)), "Jak hrát",
                          path("Menu"), "HowToPlay", color="#5c6773"))
    buttons.append(button("TopScore", rect((0.5, 1), (0.5, 1), (0.5, 1), (107, -260), (206, 56)), "Nejlepší výsledky",
                          path("Menu"), "TopScore", color="#5c6773"))
    return ui("Menu", rect(), [image("#e9e2cf"), {"type": "ZivurMenu", "titleBG": path("Menu", "TitleBG"),
                                                   "title": path("Menu", "TitleBG", "Title"),
                                                   "subTitle": path("Menu", "SubTitle")}], [
        ui("TitleBG", rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 64)), [image(DARK)], [
            # The text keeps clear of the game screen's back button (64 units at the left) on
            # both sides, so it stays centred, and shrinks where it would not fit.
            ui("Title", rect((0, 0.5), (1, 0.5), (0, 0.5), (10, 0), (-10, 44)), [], [
                ui("Text", rect((0, 0), (1, 1), (0.5, 0.5), (0, 0), (-128, 0)),
                   [text("Stavíme rozvodnou síť", 28, "#ffffff", 4, 1), fit_size(430)]),
            ]),
        ]),
        label("SubTitle", rect((0, 1), (1, 1), (0.5, 0.5), (0, -110), (-40, 56)),
              "Přiveďte elektřinu ke všem odběratelům co nejlevněji.", 20, INK),
        ui("Buttons", rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -160), (420, 320)), [fit_size(420 + 32)], buttons),
    ], active=False)


def top_bar():
    def field(name, x, width, caption, value_name, value):
        return ui(name, rect((0, 0), (0, 1), (0, 0.5), (x, 0), (width, 0)), [], [
            label("Caption", rect((0, 0.5), (1, 1), (0.5, 0.5), (0, 0), (0, 0)), caption, 15, "#c9d1db"),
            label(value_name, rect((0, 0), (1, 0.5), (0.5, 0.5), (0, 2), (0, 0)), value, 22, "#ffffff", 4, 1),
        ])
    # What the bar holds needs about 740 units beside the game screen's back button (64 units at
    # the left): a narrower bar shows it shrunk.
    return ui("TopBar", rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, TOP_BAR)), [image(DARK)], [
        ui("Content", rect((0, 0), (1, 1), (1, 0.5), (0, 0), (-64, 0)), [fit_size(740)], [
            field("Price", 6, 170, "Cena sítě (kredity)", "Value", "0"),
            field("Consumers", 181, 120, "Zásobeno", "Value", "0/0"),
            field("Clock", 306, 90, "Čas", "Value", "0:00"),
            button("HowToPlay", rect((1, 0.5), (1, 0.5), (1, 0.5), (-196, 0), (130, 44)), "Jak hrát", path("GUI"),
                   "HowToPlayBtnHandler", color="#5c6773", size=18),
            ui("Finish", rect((1, 0.5), (1, 0.5), (1, 0.5), (-10, 0), (176, 44)),
               [image("#3aa655"),
                {"type": "Button", "onClick": [{"target": path("GUI"), "message": "FinishGameBtnHandler"}]}],
               [label("Text", rect(), "Dokončit", 20, "#ffffff", 4, 1)], active=False),
        ]),
    ])


def toggles():
    def toggle(name, group, on):
        return ui(name, rect((0, 0), (0, 0), (0, 0), (0, 0), (10, 10)),
                  [image("#ffffff"), {"type": "Toggle", "isOn": on, "group": group}])
    return [
        ui("DragMode", rect((0, 0), (0, 0), (0, 0), (0, 0), (20, 10)), [{"type": "ToggleGroup"}], [
            toggle("Line", path("GUI", "DragMode"), True), toggle("Move", path("GUI", "DragMode"), False)]),
        ui("Voltage", rect((0, 0), (0, 0), (0, 0), (0, 0), (30, 10)), [{"type": "ToggleGroup"}], [
            toggle("V04", path("GUI", "Voltage"), False), toggle("V22", path("GUI", "Voltage"), True),
            toggle("V110", path("GUI", "Voltage"), False)]),
    ]


def panel(name, component, texts, buttons):
    return ui(name, rect((0, 0), (0, 0), (0, 0), (12, 12), (380, 230)), [image(PANEL), component], [
        label(n, rect((0, 1), (1, 1), (0.5, 1), (0, y), (-24, h)), v, s, INK, 0, st) for n, y, h, v, s, st in texts
    ] + buttons, active=False)


def panels():
    close = lambda n: button("Close", rect((1, 0), (1, 0), (1, 0), (-12, 12), (110, 40)), "Zavřít", path("GUI", n),
                             "Close", color="#5c6773", size=18)
    return [
        panel("NodePanel", {"type": "ContextMenuNode", "descriptionText": path("GUI", "NodePanel", "Description"),
                            "priceText": path("GUI", "NodePanel", "Price"),
                            "removeNodeBtn": path("GUI", "NodePanel", "Remove"),
                            "switchToTransformatorBtn": path("GUI", "NodePanel", "Switch")},
              [("Description", -12, 110, "", 17, None), ("Price", -126, 30, "", 19, 1)],
              [button("Remove", rect((0, 0), (0, 0), (0, 0), (12, 12), (110, 40)), "Odstranit", path("GUI", "NodePanel"),
                      "RemoveNodeBtnHandler", color="#c0392b", size=18),
               button("Switch", rect((0, 0), (0, 0), (0, 0), (128, 12), (124, 40)), "Transformátor",
                      path("GUI", "NodePanel"), "SwitchToTransformatorBtnHandler", color="#e07b1f", size=17),
               close("NodePanel")]),
        panel("LinePanel", {"type": "ContextMenuLine", "descriptionText": path("GUI", "LinePanel", "Description"),
                            "pricePerKmText": path("GUI", "LinePanel", "PricePerKm"),
                            "priceText": path("GUI", "LinePanel", "Price")},
              [("Description", -12, 100, "", 17, None), ("PricePerKm", -114, 28, "", 18, None),
               ("Price", -142, 28, "", 19, 1)],
              [button("Remove", rect((0, 0), (0, 0), (0, 0), (12, 12), (110, 40)), "Odstranit", path("GUI", "LinePanel"),
                      "RemoveLineBtnHandler", color="#c0392b", size=18),
               close("LinePanel")]),
        panel("InfoPanel", {"type": "InfoPanel", "Label": path("GUI", "InfoPanel", "Label"),
                            "Text": path("GUI", "InfoPanel", "Text"), "Voltage": path("GUI", "InfoPanel", "Voltage")},
              [("Label", -12, 30, "", 21, 1), ("Voltage", -42, 26, "", 18, None), ("Text", -70, 100, "", 17, None)],
              [close("InfoPanel")]),
    ]


TUTORIAL = [
    "Vítejte! Přiveďte elektřinu ze zdroje ke všem odběratelům. Táhněte od oranžové kuličky u zdroje "
    "a natáhněte vedení 110 kV kousek od zdroje.",
    "Výborně, vedení stojí! Na jeho konci vznikl spojovací bod. Klepnutím na šedý čtvereček "
    "u bodu z něj uděláte transformátor.",
    "Transformátor 110/22 kV snižuje napětí. Táhněte od modré kuličky a veďte vedení 22 kV k pile.",
    "Pila má elektřinu! Nahoře vidíte, kolik odběratelů je zásobeno a kolik síť zatím stojí.",
    "Na mapě jsou i zajímavosti. Klepněte na fialovou kuličku pod zdrojem.",
    "Zajímavosti vysvětlují, jak síť funguje. Teď veďte vedení 22 kV k vesnici a na jeho konci "
    "postavte transformátor 22/0,4 kV.",
    "Transformátor 22/0,4 kV je hotový. Veďte z něj krátké vedení 0,4 kV (zelená kulička) k vesnici – "
    "nízké napětí smí vést nejvýš 1 km.",
    "Vesnice svítí! Vedení 0,4 kV musí být krátké, protože při nízkém napětí jsou ztráty velké.",
    "Všichni odběratelé mají elektřinu. Stiskněte „Dokončit“ a zapište se mezi nejlepší. "
    "Čím levnější síť, tím lepší výsledek.",
]


def tutorial():
    steps = [ui("Step%d" % i, rect(), [image("#fffbea")], [
        label("Text", rect((0, 0), (1, 1), (0.5, 0.5), (0, 24), (-28, -76)), t, 18, INK, 0),
        button("Ok", rect((0.5, 0), (0.5, 0), (0.5, 0), (0, 12), (150, 42)), "Rozumím", path("Tutorial"), "CloseStep",
               str(i), size=19),
    ], active=False) for i, t in enumerate(TUTORIAL)]
    return ui("Tutorial", rect((1, 1), (1, 1), (1, 1), (-12, -(TOP_BAR + 12)), (360, 210)),
              [{"type": "Tutorial", "TutorialSteps": [path("Tutorial", "Step%d" % i) for i in range(len(TUTORIAL))]}],
              steps, active=False)


def gui():
    return ui("GUI", rect(), [{
        "type": "GUI", "dragMode": path("GUI", "DragMode"), "dragModeLine": path("GUI", "DragMode", "Line"),
        "dragModeMove": path("GUI", "DragMode", "Move"), "voltage": path("GUI", "Voltage"),
        "voltage04kV": path("GUI", "Voltage", "V04"), "voltage22kV": path("GUI", "Voltage", "V22"),
        "voltage110kV": path("GUI", "Voltage", "V110"),
        "ConnectedAccessPoints": path("GUI", "TopBar", "Content", "Consumers", "Value"),
        "TotalPrice": path("GUI", "TopBar", "Content", "Price", "Value"),
        "Time": path("GUI", "TopBar", "Content", "Clock", "Value"),
        "FinishGameBtn": path("GUI", "TopBar", "Content", "Finish"), "nodeMenu": path("GUI", "NodePanel"),
        "lineMenu": path("GUI", "LinePanel"), "infoPanel": path("GUI", "InfoPanel")},
        {"type": "ResizeListener", "referenceTransform": path("GUI")}, {"type": "GamePlanResizeHandler"}],
        toggles() + [top_bar()] + panels(), active=False)


def top_score():
    columns = {}
    tables = []
    titles = ["1. úroveň", "2. úroveň", "3. úroveň"]
    for level in range(3):
        rows = []
        for kind in ("names", "prizes", "times"):
            columns["%s%d" % (kind, level + 1)] = []
        for row in range(5):
            y = -44 - 34 * row
            for kind, x, w, align in (("names", 0, 0.5, 3), ("prizes", 0.5, 0.3, 5), ("times", 0.8, 0.2, 5)):
                name = "%s%d" % (kind.capitalize(), row + 1)
                rows.append(label(name, rect((x, 1), (x + w, 1), (0.5, 1), (0, y), (-8, 32)), "", 18, INK, align))
                columns["%s%d" % (kind, level + 1)].append(
                    path("TopScore", "Tables", "Level%d" % (level + 1), "Table", name))
        # TopScore places the three slots side by side, or one below another on a narrow screen;
        # a table shrinks where its slot is lower than its title and five rows.
        tables.append(ui("Level%d" % (level + 1), rect((level / 3, 0), ((level + 1) / 3, 1), (0.5, 0.5), (0, 0), (-16, 0)),
                         [], [ui("Table", rect(), [image("#ffffff"), fit_size(0, 44 + 5 * 34 + 4)], [
                             label("Title", rect((0, 1), (1, 1), (0.5, 1), (0, -4), (0, 36)), titles[level], 21, INK, 4, 1)
                         ] + rows)]))
    dialog = ui("Dialog", rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (0, 0), (440, 300)), [image(PANEL), fit_size(440 + 32)], [
        label("Title", rect((0, 1), (1, 1), (0.5, 1), (0, -14), (-20, 36)), "Úroveň dokončena!", 26, INK, 4, 1),
        label("PriceCaption", rect((0, 1), (0.5, 1), (0.5, 1), (0, -60), (-20, 30)), "Cena sítě (kredity):", 18, INK, 5),
        label("Price", rect((0.5, 1), (1, 1), (0.5, 1), (0, -60), (-20, 30)), "", 20, INK, 3, 1),
        label("TimeCaption", rect((0, 1), (0.5, 1), (0.5, 1), (0, -92), (-20, 30)), "Čas:", 18, INK, 5),
        label("Time", rect((0.5, 1), (1, 1), (0.5, 1), (0, -92), (-20, 30)), "", 20, INK, 3, 1),
        label("Prompt", rect((0, 1), (1, 1), (0.5, 1), (0, -132), (-20, 30)), "Zadejte své jméno:", 18, INK),
        ui("Name", rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -166), (360, 46)),
           [image("#ffffff"), {"type": "InputField",  # TopScore sets the name's limit
                               "textComponent": path("TopScore", "Dialog", "Name", "Text"),
                               "placeholder": path("TopScore", "Dialog", "Name", "Placeholder")}],
           [label("Text", rect((0, 0), (1, 1), (0.5, 0.5), (0, 0), (-16, 0)), "", 20, INK, 3),
            label("Placeholder", rect((0, 0), (1, 1), (0.5, 0.5), (0, 0), (-16, 0)), "Vaše jméno", 20, "#9aa0a6", 3)]),
        button("Ok", rect((0.5, 0), (0.5, 0), (0.5, 0), (0, 16), (180, 48)), "Uložit", path("TopScore"),
               "NewRecordOkHandler"),
    ])
    component = {"type": "TopScore", "newHighScoreDialog": path("TopScore", "Dialog"),
                 "tables": path("TopScore", "Tables"), "newRecordName": path("TopScore", "Dialog", "Name"),
                 "newRecordPrice": path("TopScore", "Dialog", "Price"), "newRecordTime": path("TopScore", "Dialog", "Time")}
    component.update(columns)
    return ui("TopScore", rect(), [image("#e9e2cf"), component], [
        label("Title", rect((0, 1), (1, 1), (0.5, 1), (0, -70), (0, 44)), "Nejlepší výsledky", 30, INK, 4, 1),
        ui("Tables", rect((0, 0), (1, 1), (0.5, 0.5), (0, -10), (-40, -260)), [], tables),
        button("Close", rect((0.5, 0), (0.5, 0), (0.5, 0), (0, 24), (240, 52)), "Zpět do nabídky", path("TopScore"),
               "Close", color="#5c6773"),
        dialog,
    ], active=False)


HOW_TO_PLAY = [
    ("Stavba vedení", "Táhněte od barevné kuličky u zdroje nebo bodu. Oranžová kulička staví vedení 110 kV, modrá 22 kV "
                      "a zelená 0,4 kV. Pustíte-li vedení na volné ploše, vznikne spojovací bod. Body lze přetáhnout "
                      "jinam. Klepnutím na vedení uvidíte jeho cenu."),
    ("Transformátory a cena", "Napětí mění transformátory 110/22 kV a 22/0,4 kV: klepněte na šedý čtvereček u bodu, "
                              "nebo klepněte na volnou plochu. Vedení 0,4 kV smí za transformátorem měřit nejvýš 1 km. "
                              "Úroveň skončí, když mají elektřinu všichni odběratelé – vyhrává nejlevnější síť."),
]


def how_to_play():
    cells = [ui("Cell%d" % i, rect((0, 1), (0, 1), (0, 1), (0, 0), (460, 260)), [image("#ffffff")], [
        label("Title", rect((0, 1), (1, 1), (0.5, 1), (0, -10), (-24, 34)), title, 22, INK, 4, 1),
        label("Text", rect((0, 0), (1, 1), (0.5, 0.5), (0, -18), (-28, -64)), body, 18, INK, 0),
    ]) for i, (title, body) in enumerate(HOW_TO_PLAY)]
    return ui("HowToPlay", rect(), [image("#e9e2cf"), {"type": "HowToPlay", "ViewPort": path("HowToPlay", "ViewPort"),
                                                       "Content": path("HowToPlay", "ViewPort", "Content"),
                                                       "Grid": path("HowToPlay", "ViewPort", "Content")}], [
        label("Title", rect((0, 1), (1, 1), (0.5, 1), (0, -70), (0, 44)), "Jak hrát", 30, INK, 4, 1),
        ui("ViewPort", rect((0, 0), (1, 1), (0.5, 1), (0, -120), (-40, -200)), [], [
            ui("Content", rect((0.5, 1), (0.5, 1), (0.5, 1), (0, 0), (940, 360)),
               [{"type": "GridLayoutGroup", "cellSize": [460, 260], "spacing": [20, 20], "constraintCount": 2}], cells),
        ]),
        button("Close", rect((0.5, 0), (0.5, 0), (0.5, 0), (0, 24), (200, 52)), "Zavřít", path("HowToPlay"), "Close",
               color="#5c6773"),
    ], active=False)


def view():
    return ui(ROOT_NAME, rect(), [{"type": "GameZivur"}, {"type": "HostBackgroundClear"}],
              [gui(), tutorial(), menu_screen(), top_score(), how_to_play()])


def harness():
    PREFIX[:] = ["Canvas", "GameScreenDevel", ROOT_NAME]
    game = view()
    PREFIX[:] = ["."]
    return {"objects": [
        ui("Canvas", rect(), [{"type": "Canvas"}], [
            ui("GameScreenDevel", rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (0, 0), (1280, 800)),
               [{"type": "GameScreenDevel"}], [game]),
        ]),
        {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
        {"name": "Harness", "components": [{"type": "GameZivurDevel", "gameZivur": "Canvas/GameScreenDevel/GameZivur",
                                            "canvas": "Canvas"}]},
    ]}


def write(path_, data):
    path_.write_text(json.dumps(data, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


def main():
    write(ROOT / "scenes/GameZivur.json", scene())
    write(ROOT / "resources/Templates/Games/GameZivur.json", view())
    write(ROOT / "scenes/GameZivurDevel.json", harness())
    for name, color in (("Ground", "#8fbf5a"), ("Info", "#8e5cc4"), ("Water", "#4f8fd6"), ("Forest", "#2f6b2f")):
        write(ROOT / ("resources/Materials/Grid/%s.json" % name), {"shader": "Lit", "color": color})


if __name__ == "__main__":
    main()
