#!/usr/bin/env python3
"""Writes the assembly puzzle's content: the scene "PuzzleGame", the two machine templates
(the parts of the models in content/resources/Models, with their texts, partners, close-up
views and animation controller), their transparent previews, the menu image projector and
menu item templates, and the two materials of the puzzle. Reads the models' node names and
bounds from the .glb files, so run it after scripts/models/build.sh.

  python3 scripts/puzzle/make_puzzle.py
"""
import json
import math
import pathlib
import struct

ROOT = pathlib.Path(__file__).resolve().parents[2] / "content"
RESOURCES = ROOT / "resources"
TEMPLATES = RESOURCES / "Templates/Puzzle"
DISABLED = "Materials/Puzzle/Neaktivni"
PREVIEW = "Materials/Puzzle/Nahled"

INK = "#1d2733"
PANEL = "#f7f3e8cc"
ACCENT = "#2f6fd6"
MENU_WIDTH = 150
CELL = 130

# ---------------------------------------------------------------------------- the machines

TURBINE = {
    "name": "Parni turbina",
    "model": "Puzzle Parni turbina",
    "displayName": "Parní turbína s generátorem",
    "startText": "Pára z kotle roztáčí turbínu a ta pohání generátor, který vyrábí elektřinu. "
                 "Stroj se rozložil na díly. Přetáhněte díly z nabídky vpravo na jejich místa, jeden po druhém.",
    "finishText": "Hotovo! Soustrojí je složené. Pára točí turbínou i generátorem 3 000krát za minutu, "
                  "a proto má elektřina v síti 50 Hz. Klepnutím na díl si ho prohlédnete zblízka, "
                  "přepínačem stroj rozložíte a složíte.",
    "target": [2.4, 3, 0], "camera": [2.4, 12, -29], "overview": 31, "solving": 24, "maxDistance": 44,
    # in the order the visitor puts them back
    "parts": [
        ("Zaklad", "Základ", "Betonový základ nese celé soustrojí a tlumí jeho chvění.",
         {"start": True}),
        ("Spodni skrin", "Spodní díl skříně turbíny",
         "Spodní polovina skříně drží páru uvnitř turbíny. Skříň je dělená, aby šel rotor při opravě vyjmout.", {}),
        ("Lozisko predni", "Přední ložisko",
         "Ložiska nesou hřídel rotoru, který váží desítky tun. Hřídel v nich běží na tenké vrstvě oleje.",
         {"partners": ["Lozisko zadni"]}),
        ("Lozisko zadni", "Zadní ložisko",
         "Zadní ložisko stojí mezi turbínou a generátorem a nese konec hřídele turbíny.",
         {"partners": ["Lozisko predni"]}),
        ("Hridel", "Hřídel rotoru turbíny",
         "Na hřídeli sedí oběžná kola s lopatkami. Pára je roztáčí a hřídel předává otáčení generátoru.", {}),
        ("Lopatky VT", "Vysokotlaké lopatky",
         "Do vysokotlaké části vstupuje horká pára pod vysokým tlakem. Zabírá malý objem, proto jsou lopatky krátké.", {}),
        ("Lopatky NT", "Nízkotlaké lopatky",
         "Pára se cestou rozpíná a chladne. V nízkotlaké části zabírá velký objem, proto jsou lopatky delší.", {}),
        ("Horni skrin", "Horní díl skříně turbíny",
         "Horní polovina skříně turbínu uzavírá. Potrubím nahoře do ní proudí pára z kotle.",
         {"detail": "Skříň turbíny"}),
        ("Spojka", "Spojka",
         "Spojka pevně spojuje hřídel turbíny s hřídelí generátoru, takže se obě točí stejně rychle.",
         {"detail": "Spojka"}),
        ("Rotor generatoru", "Rotor generátoru",
         "Rotor je otáčivý elektromagnet. Stejnosměrný proud v jeho vinutí vytváří magnetické pole.", {}),
        ("Stator generatoru", "Stator generátoru",
         "Otáčející se magnetické pole rotoru indukuje ve vinutí statoru střídavé napětí, asi 10 až 25 kV.",
         {"detail": "Stator generátoru"}),
        ("Budic", "Budič",
         "Budič dodává stejnosměrný proud do vinutí rotoru. Tím se řídí napětí generátoru.",
         {"detail": "Budič"}),
    ],
}

TRANSFORMER = {
    "name": "Transformator",
    "model": "Puzzle Transformator",
    "displayName": "Transformátor 110/22 kV",
    "startText": "Transformátor mění napětí. Tento snižuje napětí 110 kV z vedení na 22 kV pro rozvod po kraji. "
                 "Přetáhněte díly z nabídky vpravo na jejich místa, jeden po druhém.",
    "finishText": "Hotovo! Transformátor je složený. Klepnutím na díl si ho prohlédnete zblízka, "
                  "přepínačem ho rozložíte a složíte.",
    "target": [0.8, 3.5, 0], "camera": [0.8, 10, -20], "overview": 22, "solving": 18, "maxDistance": 32,
    "parts": [
        ("Zaklad", "Základ s kolejnicemi",
         "Transformátor stojí na kolejnicích, po kterých ho lze při výměně vysunout.", {"start": True}),
        ("Jadro", "Magnetické jádro",
         "Jádro je složené z tenkých izolovaných plechů. Vede magnetický tok od jednoho vinutí k druhému.", {}),
        ("Vinuti", "Vinutí",
         "Na každém sloupku jádra jsou vinutí jedné fáze: uvnitř pro 22 kV, vně pro 110 kV. "
         "Poměr počtu závitů určuje poměr napětí.", {"detail": "Vinutí"}),
        ("Nadoba", "Nádoba",
         "Ocelová nádoba je plná transformátorového oleje. Olej izoluje vinutí a odvádí z nich teplo.",
         {"detail": "Nádoba"}),
        ("Viko", "Víko", "Víko uzavírá nádobu. Jsou v něm otvory pro průchodky.", {}),
        ("Pruchodky VN", "Průchodky 110 kV",
         "Průchodky vedou vodiče z vinutí ven z nádoby. Vysoké napětí potřebuje dlouhé izolátory s mnoha talíři.",
         {"detail": "Průchodky 110 kV"}),
        ("Pruchodky NN", "Průchodky 22 kV",
         "Kratší průchodky pro nižší napětí 22 kV. Odtud vede elektřina do rozvodny a dál k obcím.", {}),
        ("Konzervator", "Konzervátor",
         "Olej se teplem roztahuje. Konzervátor je nádržka nad transformátorem, do které olej při ohřátí přetéká.",
         {"detail": "Konzervátor"}),
        ("Radiatory prave", "Radiátory",
         "Olej ohřátý ve vinutí stoupá do radiátorů, tam ho ochladí vzduch a klesá zpět do nádoby.",
         {"partners": ["Radiatory leve"]}),
        ("Radiatory leve", "Radiátory",
         "Olej ohřátý ve vinutí stoupá do radiátorů, tam ho ochladí vzduch a klesá zpět do nádoby.",
         {"partners": ["Radiatory prave"]}),
    ],
}

MACHINES = [TURBINE, TRANSFORMER]

# ---------------------------------------------------------------------------- reading the models


def read_glb(name):
    data = (RESOURCES / "Models" / (name + ".glb")).read_bytes()
    length = struct.unpack_from("<I", data, 12)[0]
    return json.loads(data[20:20 + length])


def rotate(q, v):
    x, y, z, w = q
    # v' = q v q*, glTF quaternion (x, y, z, w)
    tx = 2 * (y * v[2] - z * v[1])
    ty = 2 * (z * v[0] - x * v[2])
    tz = 2 * (x * v[1] - y * v[0])
    return [v[0] + w * tx + (y * tz - z * ty), v[1] + w * ty + (z * tx - x * tz), v[2] + w * tz + (x * ty - y * tx)]


class GlbNode:
    def __init__(self, gltf, index, path):
        node = gltf["nodes"][index]
        self.name = node.get("name", "Node %d" % index)
        self.path = path
        self.translation = node.get("translation", [0, 0, 0])
        self.rotation = node.get("rotation", [0, 0, 0, 1])
        self.primitives = []
        if "mesh" in node:
            for prim in gltf["meshes"][node["mesh"]]["primitives"]:
                acc = gltf["accessors"][prim["attributes"]["POSITION"]]
                self.primitives.append((acc["min"], acc["max"]))
        self.children = [GlbNode(gltf, c, path + "/" + gltf["nodes"][c].get("name", "Node %d" % c))
                         for c in node.get("children", [])]

    def mesh_objects(self):
        """Paths of the objects that carry a renderer: the node itself for one primitive, its
        numbered children for several (as the engine's loader builds them)."""
        if len(self.primitives) == 1:
            return [self.path]
        return ["%s/%s %d" % (self.path, self.name, i + 1) for i in range(len(self.primitives))]

    def radius(self):
        """How far the part's shapes reach from its own origin (glTF frame, same distances)."""
        best = 0.0
        for child in self.children:
            for lo, hi in child.primitives:
                for cx in (lo[0], hi[0]):
                    for cy in (lo[1], hi[1]):
                        for cz in (lo[2], hi[2]):
                            p = rotate(child.rotation, [cx, cy, cz])
                            p = [p[i] + child.translation[i] for i in range(3)]
                            best = max(best, math.sqrt(sum(c * c for c in p)))
        return best


def model_parts(machine):
    gltf = read_glb(machine["model"])
    roots = gltf["scenes"][0]["nodes"]
    return {n.name: n for n in (GlbNode(gltf, i, gltf["nodes"][i]["name"]) for i in roots)}


# ---------------------------------------------------------------------------- helpers


def rect(name, anchor_min, anchor_max, pos=(0, 0), size=(0, 0), pivot=(0.5, 0.5), components=(), children=(), active=True):
    node = {"name": name, "layer": "UI",
            "transform": {"type": "RectTransform", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
                          "pivot": list(pivot), "anchoredPosition": list(pos), "sizeDelta": list(size)},
            "components": list(components), "children": list(children)}
    if not active:
        node["active"] = False
    return node


def fill(name, components=(), children=(), inset=0):
    return rect(name, (0, 0), (1, 1), size=(-2 * inset, -2 * inset), components=components, children=children)


def text(name, value, size, color=INK, align=4, inset=0, bold=False):
    component = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align,
                 "raycastTarget": False}
    if bold:
        component["fontStyle"] = 1
    return fill(name, [component], inset=inset)


def button(name, label, anchor, pos, size, color=ACCENT, ink="#ffffff", font=18):
    return rect(name, anchor, anchor, pos, size, components=[
        {"type": "Image", "color": color},
        {"type": "Button", "targetGraphic": "."},
    ], children=[text("Text", label, font, ink)])


def rebase(value, prefix):
    """References written from an object ("." itself, "./X" below it) as paths from the top of
    the file."""
    if isinstance(value, str) and value.startswith("./"):
        return prefix + value[1:]
    if isinstance(value, str) and value == ".":
        return prefix
    if isinstance(value, dict):
        return {k: (v if k == "template" else rebase(v, prefix)) for k, v in value.items()}
    if isinstance(value, list):
        return [rebase(v, prefix) for v in value]
    return value


def rebase_tree(node, path):
    node["components"] = rebase(node["components"], path)
    for child in node["children"]:
        rebase_tree(child, path + "/" + child["name"])
    return node


def write(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(data, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


# ---------------------------------------------------------------------------- templates


def controller(model):
    clip = "Models/%s/" % model
    return {
        "defaultState": "Assembled",
        "states": [
            {"name": "Assembled", "clip": clip + "Assembled"},
            {"name": "Disassemble", "clip": clip + "Disassemble", "behaviours": ["DisassembleCompleteBehaviour"]},
            {"name": "Disassembled", "clip": clip + "Disassembled"},
            {"name": "Assemble", "clip": clip + "Assemble", "behaviours": ["AssembleCompleteBehaviour"]},
        ],
        "transitions": [
            {"from": "Assembled", "to": "Disassemble", "trigger": "Disassemble"},
            {"from": "Disassemble", "to": "Disassembled", "exitTime": 1},
            {"from": "Disassembled", "to": "Assemble", "trigger": "Assemble"},
            {"from": "Assemble", "to": "Assembled", "exitTime": 1},
        ],
    }


def machine_template(machine):
    nodes = model_parts(machine)
    parts = []
    for node_name, display, description, extra in machine["parts"]:
        node = nodes[node_name]
        component = {"type": "ModelComponent", "id": node_name, "displayName": display, "description": description,
                     "DisabledMaterial": DISABLED,
                     "projectorCameraDistance": round(max(2.5, node.radius() * 2.4), 2)}
        if extra.get("start"):
            component["SolvedOnStart"] = True
            component["VisibleInComponentMenu"] = False
        if extra.get("partners"):
            component["partnerComponents"] = ["./Stroj/" + p for p in extra["partners"]]
        components = [component]
        if extra.get("detail"):
            components.append({"type": "ModelComponentDetail", "DisplayName": extra["detail"]})
        parts.append({"path": node_name, "components": components})
        if extra.get("detail"):
            for child in node.children:
                for mesh in child.mesh_objects():
                    parts.append({"path": mesh, "components": [{"type": "MeshCollider"}]})
            parts.append({"path": node_name + "/Pohled", "components": [
                {"type": "CameraTarget", "cameraPosition": "./Stroj/%s/Pohled/Kamera" % node_name,
                 "minDistance": 2, "maxDistance": 20}]})
    return {
        "name": machine["name"],
        "components": [{
            "type": "PuzzleModel", "displayName": machine["displayName"], "startText": machine["startText"],
            "finishText": machine["finishText"], "overviewCameraDistance": machine["overview"],
            "solvingCameraDistance": machine["solving"], "CameraTarget": "./CameraTarget"}],
        "children": [
            {"name": "CameraTarget", "transform": {"position": machine["target"]},
             "components": [{"type": "CameraTarget", "cameraPosition": "./CameraTarget/CameraPosition",
                             "minDistance": 6, "maxDistance": machine["maxDistance"]}],
             "children": [{"name": "CameraPosition", "transform": {
                 "position": [machine["camera"][i] - machine["target"][i] for i in range(3)]}}]},
            {"name": "Stroj", "template": "Models/" + machine["model"],
             "components": [{"type": "Animator", "enabled": False, "controller": controller(machine["model"])}],
             "parts": parts},
        ],
    }


def preview_template(machine):
    nodes = model_parts(machine)
    parts = []
    for node in nodes.values():
        for child in node.children:
            for mesh in child.mesh_objects():
                parts.append({"path": mesh, "components": [
                    {"type": "MeshRenderer", "materials": [PREVIEW], "castShadows": False}]})
    return {"name": machine["name"] + "Preview", "children": [
        {"name": "Stroj", "template": "Models/" + machine["model"], "parts": parts}]}


PROJECTOR = {
    "name": "Projektor",
    "components": [{"type": "ComponentMenuProjector", "camera": "./Kamera",
                    "componentMenuItemTemplate": {"template": "Templates/Puzzle/PolozkaMenu"},
                    "initialCameraPosition": "./Cil/Pozice"}],
    "children": [
        {"name": "Cil", "components": [{"type": "CameraTarget", "cameraPosition": "./Cil/Pozice"}],
         "children": [{"name": "Pozice", "transform": {"position": [3, 0, 0]}}]},
        {"name": "Kamera", "transform": {"position": [3, 0, 0]}, "components": [
            {"type": "Camera", "clearFlags": "SolidColor", "backgroundColor": "#2a3644", "fieldOfView": 40,
             "nearClipPlane": 0.1, "farClipPlane": 60, "depth": -1},
            {"type": "PuzzleRotationalCameraControl", "initialCameraTarget": "./Cil", "userInputEnabled": False},
            {"type": "RotationalCameraMimic", "mimicDistance": False}]},
    ],
}

MENU_ITEM = rect("PolozkaMenu", (0, 1), (0, 1), size=(CELL, CELL), pivot=(0, 1), components=[
    {"type": "Image", "color": "#2a3644"},
    {"type": "ComponentMenuItem", "ComonentImage": "./Obrazek"},
], children=[fill("Obrazek", [{"type": "RawImage", "raycastTarget": False}], inset=3)])

# ---------------------------------------------------------------------------- the scene


def canvas():
    count = max(sum(1 for p in m["parts"] if not p[3].get("start")) for m in MACHINES)
    menu = rect("Menu", (1, 0), (1, 1), pos=(-MENU_WIDTH / 2 - 6, -4), size=(MENU_WIDTH, -20), components=[
        {"type": "Image", "color": "#1d2733cc"},
        {"type": "ScrollRect", "content": "./Viewport/Obsah", "viewport": "./Viewport", "horizontal": False,
         "vertical": True},
        {"type": "ComponentMenu", "scrollRect": ".", "menuItemsContainer": "./Viewport/Obsah"},
    ], children=[
        fill("Viewport", [{"type": "Image", "color": "#00000000"}, {"type": "RectMask2D"}], inset=4, children=[
            rect("Obsah", (0, 1), (1, 1), pivot=(0.5, 1), size=(0, count * (CELL + 8) + 10), components=[
                {"type": "GridLayoutGroup", "cellSize": [CELL, CELL], "spacing": [8, 8], "constraintCount": 1},
            ]),
        ]),
    ])
    name_panel = rect("Nazev", (0, 1), (1, 1), pos=(-45, -12), size=(-(100 + MENU_WIDTH + 20), 56), pivot=(0.5, 1),
                      components=[{"type": "Image", "color": PANEL},
                                  {"type": "SimpleTextPanel", "textField": "./Text"},
                                  {"type": "Dismisser", "DismissOnClick": False}],
                      children=[text("Text", "", 18, bold=True, inset=4)], active=False)
    description_panel = rect("Popis", (0, 0), (1, 0), pos=(-(MENU_WIDTH + 12) / 2, 12), size=(-(MENU_WIDTH + 36), 104),
                             pivot=(0.5, 0), components=[{"type": "Image", "color": PANEL},
                                                         {"type": "SimpleTextPanel", "textField": "./Text"},
                                                         {"type": "Dismisser"}],
                             children=[text("Text", "", 16, align=0, inset=10)], active=False)
    back = button("Zpet", "Zpět", (0, 1), (56, -34), (92, 44))
    toggle = rect("Slozeni", (0, 0), (0, 0), pos=(80, 150), size=(140, 44), components=[
        {"type": "Image", "color": ACCENT},
        {"type": "Toggle", "isOn": True, "graphic": "./Rozlozit", "targetGraphic": "./Slozit"},
        {"type": "ToggleGraphicSwap"},
    ], children=[text("Rozlozit", "Rozložit", 18, "#ffffff"), text("Slozit", "Složit", 18, "#ffffff")])
    overlay = fill("Prekryti", [{"type": "Image", "color": "#00000088"}])
    overlay["active"] = False

    def dialog(name, buttons):
        return rect(name, (0.5, 0.5), (0.5, 0.5), size=(420, 230), components=[
            {"type": "Image", "color": "#f7f3e8"},
            {"type": "ConfirmDialog", "text": "./Text", "Buttons": ["./" + b[0] for b in buttons]},
        ], children=[rect("Text", (0, 0), (1, 1), pos=(0, 30), size=(-40, -90),
                          components=[{"type": "Text", "text": "", "fontSize": 18, "color": INK, "alignment": 4,
                                       "raycastTarget": False}])]
            + [button(n, label, (0.5, 0), (x, 36), (120, 44)) for n, label, x in buttons], active=False)

    ui = fill("GameUI", [{"type": "GameUI", "componentMenu": "./Menu", "componentName": "./Nazev",
                          "componentDescription": "./Popis", "backButton": "./Zpet", "assembleToggle": "./Slozeni",
                          "dialogOverlay": "./Prekryti", "confirmDialog": "./Potvrzeni", "okDialog": "./Zprava"}],
              children=[menu, name_panel, description_panel, back, toggle, overlay,
                        dialog("Potvrzeni", [("Ano", "Ano", -70), ("Ne", "Ne", 70)]),
                        dialog("Zprava", [("OK", "OK", 0)])])
    return rebase_tree({"name": "PuzzleCanvas", "layer": "UI", "transform": {"type": "RectTransform"},
                        "components": [{"type": "Canvas", "sortingOrder": 10}, {"type": "CanvasScaler"}],
                        "children": [ui]}, "PuzzleCanvas")


SCENE = {"objects": [
    {"name": "PuzzleGame", "components": [{"type": "SceneRenderSettings", "settings": {
        "skyColor": "#6f8fb0", "horizonColor": "#dfe7ee", "groundColor": "#8a8478", "ambientColor": [0.5, 0.52, 0.56, 1]}}]},
    {"name": "Slunce", "transform": {"rotation": [50, -30, 0]},
     "components": [{"type": "Light", "lightType": "Directional", "intensity": 1, "shadows": True}]},
    {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 10, -30]}, "components": [
        {"type": "Camera", "clearFlags": "SolidColor", "backgroundColor": "#33414f", "fieldOfView": 50,
         "farClipPlane": 400},
        {"type": "PuzzleRotationalCameraControl"},
        {"type": "MainCameraController"}]},
    {"name": "PuzzleApplication", "components": [
        {"type": "PuzzleApplication",
         "modelTemplates": [{"template": "Templates/Puzzle/" + m["name"]} for m in MACHINES],
         "modelPreviewTemplates": [{"template": "Templates/Puzzle/" + m["name"] + "Preview"} for m in MACHINES],
         "canvas": "PuzzleCanvas", "DebugModelTemplateName": TURBINE["name"]},
        {"type": "DeviceRotation"}]},
    # The menu images' projectors stand below this object, beyond the main camera's far plane.
    {"name": "ComponentManager", "transform": {"position": [0, -1000, 0]}, "components": [
        {"type": "ComponentManager", "ComponentMenuProjectorTemplate": {"template": "Templates/Puzzle/Projektor"}}]},
    {"name": "DragAndDrop", "components": [
        {"type": "DragAndDrop", "Camera": "Main Camera", "MouseManipulationOffset": [0, 70, 0],
         "solutionTolerance": 0.6}]},
    {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
    canvas(),
]}


def main():
    write(RESOURCES / (DISABLED + ".json"), {"name": "Neaktivni", "shader": "Transparent", "color": "#c3c9d055"})
    write(RESOURCES / (PREVIEW + ".json"), {"name": "Nahled", "shader": "Transparent", "color": "#ffffff22"})
    for machine in MACHINES:
        write(TEMPLATES / (machine["name"] + ".json"), machine_template(machine))
        write(TEMPLATES / (machine["name"] + "Preview.json"), preview_template(machine))
    write(TEMPLATES / "Projektor.json", PROJECTOR)
    write(TEMPLATES / "PolozkaMenu.json", MENU_ITEM)
    write(ROOT / "scenes/PuzzleGame.json", SCENE)


if __name__ == "__main__":
    main()
