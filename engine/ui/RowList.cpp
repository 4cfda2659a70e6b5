/*
 * Keeps a list at the wanted length by gathering its live rows, cloning the template until there
 * are enough and hiding the surplus.
 */
#include "engine/ui/RowList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

std::vector<GameObject*> FillRows(const GameObject& rowTemplate, GameObject& content, size_t count) {
  std::vector<GameObject*> rows;
  for (GameObject* child : content.children()) {
    if (child != &rowTemplate && !child->destroyed()) rows.push_back(child);
  }
  Runtime& rt = content.runtime();
  while (rows.size() < count) rows.push_back(&rt.Clone(rowTemplate, &content));
  // Going from 5 rows to 3 deactivates the last 2, which stay as children for a later, longer
  // list.
  for (size_t i = 0; i < rows.size(); ++i) rows[i]->SetActive(i < count);
  rows.resize(count);
  if (LayoutGroup* layout = content.GetComponent<LayoutGroup>()) layout->Rebuild();
  return rows;
}

}  // namespace engine
