<%@ taglib uri="http://java.sun.com/jsp/jstl/core" prefix="c" %>
<P><c:out value="<%= request.getParameter("q") %>" default='<%= "none" %>'/></P>
