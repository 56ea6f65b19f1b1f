#!/usr/bin/env python3
"""Gives the grid game's node templates their board size and their own option menus.

Run once after changing the menu layout: python3 scripts/grid/node_menus.py
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2] / "content/resources/Templates/Grid"
NODE_SCALE = 16  # board units per node unit
LINE_WIDTH = 3   # board units

MATERIAL = {0: "Materials/Grid/LowVoltage", 1: "Materials/Grid/MediumVoltage", 2: "Materials/Grid/HighVoltage"}

# Which options each template's menu offers: draw-line levels, delete, switch.
MENUS = {
    "NodeSource110kV": ([2], False, False),
    "Node04kV": ([0], True, True),
    "Node22kV": ([1], True, True),
    "Node110kV": ([2], True, True),
    "NodeTransformator22to04kV": ([1, 0], True, False),
    "NodeTransformator110to22kV": ([2, 1], True, False),
}


def option(name, component, position, mesh, material):
    return {
        "name": name,
        "transform": {"position": position, "scale": [0.8, 0.8, 0.8]},
        "components": [
            component,
            {"type": "BoxCollider", "size": [1, 1, 1]},
            {"type": "MeshFilter", "mesh": mesh},
            {"type": "MeshRenderer", "materials": [material], "castShadows": False},
        ],
    }


def menu(levels, delete, switch):
    children = []
    for i, level in enumerate(levels):
        children.append(option("DrawLine%d" % level, {"type": "ContextOptionDrawLine", "voltage": level},
                               [1.2, 0.7 - 1.2 * i, -0.6], {"primitive": "sphere", "radius": 0.5}, MATERIAL[level]))
    if delete:
        children.append(option("Delete", {"type": "ContextOptionDeleteNode"}, [-1.2, 0.7, -0.6],
                               {"primitive": "box", "size": [0.9, 0.3, 0.3]}, "Materials/Grid/InvalidLine"))
    if switch:
        children.append(option("Switch", {"type": "ContextOptionSwitchToTransformator"}, [-1.2, -0.7, -0.6],
                               {"primitive": "box", "size": [0.7, 0.7, 0.3]}, "Materials/Grid/Transformer"))
    return {"name": "Menu", "components": [{"type": "NodeContextMenu"}], "children": children}


def main():
    for path in sorted(ROOT.glob("*.json")):
        data = json.loads(path.read_text(encoding="utf-8"))
        name = path.stem
        if name.startswith("Node"):
            data["transform"] = {"scale": [NODE_SCALE, NODE_SCALE, NODE_SCALE]}
            data["children"] = [c for c in data.get("children", []) if c["name"] != "Menu"]
            if name in MENUS:
                data["children"].append(menu(*MENUS[name]))
        elif name.startswith("Line"):
            for child in data.get("children", []):
                child["transform"]["scale"] = [LINE_WIDTH, LINE_WIDTH, 1]
            for component in data["components"]:
                if component["type"] == "BoxCollider":
                    component["size"] = [LINE_WIDTH, LINE_WIDTH, 1]
        else:
            continue
        path.write_text(json.dumps(data, ensure_ascii=False, indent=2) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
